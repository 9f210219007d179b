#pragma once
// What every page class does the same way: its layout record built from the page's table,
// and its two constructors and destructor. Both constructors hand their three arguments to
// the base page, create the layout record and run its setupUi on the page; the destructor
// deletes the record, then the base page goes. Used once in each page's unit, where the
// page's tables, PageTables with its pageLayout(), are defined.
#include <memory>

#define ONTARIO_PAGE_CLASS(Page)                                                                     \
    Ui_##Page::Ui_##Page() : UiRecord(PageTables::pageLayout()) {}                                   \
    Page::Page(int pageNumber, CTaxData_Form* form, QWidget* parent)                                 \
        : BaseTaxPage(pageNumber, form, parent), m_ui(std::make_unique<Ui_##Page>()) {               \
        m_ui->setupUi(this);                                                                         \
    }                                                                                                \
    Page::Page(const char* pageName, CTaxData_Form* form, QWidget* parent)                           \
        : BaseTaxPage(pageName, form, parent), m_ui(std::make_unique<Ui_##Page>()) {                 \
        m_ui->setupUi(this);                                                                         \
    }                                                                                                \
    Page::~Page() = default;
