#pragma once
// How a data model creates its pages for the host: page numbers 1, 2, ... in order, each
// built with the model itself as form and the host's parent widget, appended to the host's
// list, which then owns it.
#include <brennick/BaseTaxPage.h>

#include <list>
#include <memory>

namespace page {

template <typename... Pages>
int createPages(std::list<BaseTaxPage*>& pages, CTaxData_Form* form, QWidget* parent) {
    int number = 0;
    auto append = [&](auto made) {
        pages.push_back(made.get());
        made.release();
    };
    (append(std::make_unique<Pages>(++number, form, parent)), ...);
    return 1;
}

}  // namespace page
