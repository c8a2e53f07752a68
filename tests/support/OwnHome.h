#pragma once
// The temporary folder a test program runs in as its home, with the XDG
// folders below it (TestMain.cpp); it goes when the program ends.

#include <QString>

namespace klangbuch_test {

QString OwnHome();

}  // namespace klangbuch_test
