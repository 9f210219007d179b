#pragma once
// One widget application for the host's page tests, drawn offscreen, made when a test first
// needs it and destroyed when the tests end; and the shown pages by class.
#include <host/Pages.h>

#include <brennick/BaseTaxPage.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hosttest {

class WidgetApplication : public ::testing::Environment {
public:
    void TearDown() override { app.reset(); }
    std::unique_ptr<QApplication> app;
};

inline WidgetApplication* const kWidgetApplication =
    static_cast<WidgetApplication*>(::testing::AddGlobalTestEnvironment(new WidgetApplication));

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "host_tests";
    static char* argv[] = {name, nullptr};
    if (!kWidgetApplication->app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        kWidgetApplication->app = std::make_unique<QApplication>(argc, argv);
    }
}

// The index in the page set of the page of that class, of the filer's return or the
// spouse's; -1 when there is none.
inline int pageIndex(const host::PageSet& pages, const char* className, bool spouse = false) {
    for (size_t i = 0; i < pages.pages().size(); ++i) {
        const host::ShownPage& shown = pages.pages()[i];
        if (shown.spouse == spouse && shown.page->metaObject()->className() == std::string(className))
            return static_cast<int>(i);
    }
    return -1;
}

inline BaseTaxPage* pageOf(const host::PageSet& pages, const char* className, bool spouse = false) {
    const int index = pageIndex(pages, className, spouse);
    return index < 0 ? nullptr : pages.pages()[static_cast<size_t>(index)].page.data();
}

}  // namespace hosttest
