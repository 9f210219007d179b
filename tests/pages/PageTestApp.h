#pragma once
// The one QApplication of the page tests (offscreen), made the first time a test asks and
// destroyed when the process ends.
#include <QApplication>

inline QApplication& pageTestApp() {
    static int argc = 1;
    static char name[] = "page_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
