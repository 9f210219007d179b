#pragma once
// The contract every form page keeps, as one parametrised test: a row per page. A page's
// test file adds its row with
//
//   INSTANTIATE_TEST_SUITE_P(ONSch11, PageContract,
//       ::testing::Values(pageCase<TaxForm_ON_Sch11_tab1, TaxData_ON_Sch11>(68, {{"fld_10_1", "fld_10"}})),
//       pageCaseName);
//
// giving the record's count and, for every widget whose bound field is not named like the
// widget (second and third displays, and "" for a field the field list does not name), the
// field it binds; and, if any, the calculated edits whose field is not flagged calculated.
#include "pages/UiRecord.h"

#include <brennick/BaseTaxPage.h>
#include <brennick/CTaxData_Form.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <ostream>
#include <string>

struct PageCase {
    std::string className;
    std::function<std::unique_ptr<CTaxData_Form>()> makeForm;
    std::function<std::unique_ptr<BaseTaxPage>(int number, CTaxData_Form* form)> makePage;
    std::function<std::unique_ptr<BaseTaxPage>(const char* name, CTaxData_Form* form)> makeNamedPage;
    std::function<const page::UiRecord&(BaseTaxPage&)> record;
    std::function<bool(QObject*)> isPageClass;
    int recordCount;
    std::map<std::string, std::string> fieldOfObject;
    // Calculated edits over a field that the data model does not flag as calculated (a total
    // the engine sets on a field declared plain).
    std::set<std::string> unflaggedCalculated;

    // The field a widget is expected to show: its own name unless the row says otherwise.
    std::string expectedField(const std::string& objectName) const {
        auto found = fieldOfObject.find(objectName);
        return found == fieldOfObject.end() ? objectName : found->second;
    }
};

template <typename Page, typename Model>
PageCase pageCase(int recordCount, std::map<std::string, std::string> fieldOfObject = {},
                  std::set<std::string> unflaggedCalculated = {}) {
    PageCase row;
    row.className = Page::staticMetaObject.className();
    row.makeForm = [] { return std::unique_ptr<CTaxData_Form>(new Model()); };
    row.makePage = [](int number, CTaxData_Form* form) {
        return std::unique_ptr<BaseTaxPage>(new Page(number, form, nullptr));
    };
    row.makeNamedPage = [](const char* name, CTaxData_Form* form) {
        return std::unique_ptr<BaseTaxPage>(new Page(name, form, nullptr));
    };
    row.record = [](BaseTaxPage& page) -> const page::UiRecord& { return static_cast<Page&>(page).ui(); };
    row.isPageClass = [](QObject* object) { return qobject_cast<Page*>(object) != nullptr; };
    row.recordCount = recordCount;
    row.fieldOfObject = std::move(fieldOfObject);
    row.unflaggedCalculated = std::move(unflaggedCalculated);
    return row;
}

// A row as the test names it: its page class.
inline void PrintTo(const PageCase& row, std::ostream* out) { *out << row.className; }

inline std::string pageCaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.className; }

class PageContract : public ::testing::TestWithParam<PageCase> {};
