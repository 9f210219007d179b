#pragma once
// A federal return for a test in one line:
//   auto r = ReturnBuilder().taxableIncome(52000).netIncome(52000).age(67).build();
// Any settable member can be given by its name: .set("m_dLine30800", 3166.45).
#include <corvale/TaxData_T1New.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

class ReturnBuilder {
public:
    ReturnBuilder() : m_return(std::make_unique<TaxData_T1New>()) {}

    ReturnBuilder& taxableIncome(double v) { return amount(m_return->m_dLine26000, v); }
    ReturnBuilder& netIncome(double v) { return amount(m_return->m_dLine23600, v); }
    // Net and taxable income alike, as for a return without deductions below line 23600.
    ReturnBuilder& income(double v) { return netIncome(v).taxableIncome(v); }
    ReturnBuilder& age(int years) {
        m_return->m_nAge = years;
        return *this;
    }
    ReturnBuilder& born(int year, int month, int day) {
        m_return->m_nBirthYear = year;
        m_return->m_nBirthMonth = month;
        m_return->m_nBirthDay = day;
        return *this;
    }
    // A spouse or common-law partner with their age, net income and taxable income.
    ReturnBuilder& spouse(int years, double netIncome, double taxableIncome) {
        m_return->m_bHasSpouse = true;
        m_return->m_nMaritalStatus = 1;
        m_return->m_nSpouseAge = years;
        m_return->m_dSpouseLine23600 = netIncome;
        m_return->m_dSpouseLine26000 = taxableIncome;
        return *this;
    }
    // A newcomer's date of entry or an emigrant's date of departure ("yyyy-MM-dd"), from
    // which the return derives its flag and day counts.
    ReturnBuilder& entered(const char* date) { return residenceDate(m_return->m_dateOfEntry, date); }
    ReturnBuilder& departed(const char* date) { return residenceDate(m_return->m_dateOfDeparture, date); }
    // Every day count but the year's set to one number, for a test of where the counts go.
    ReturnBuilder& residentDays(double days) {
        m_return->m_dProrateDaysBasic = m_return->m_dProrateDaysResult = m_return->m_dProrateDaysParam = days;
        return *this;
    }
    ReturnBuilder& immigrant() { return flag(m_return->m_bImmigrant); }
    ReturnBuilder& emigrant() { return flag(m_return->m_bEmigrant); }
    ReturnBuilder& bankrupt() { return flag(m_return->m_bBankrupt); }
    ReturnBuilder& deceased() { return flag(m_return->m_bDeceased); }
    ReturnBuilder& dependants(DependantInfoStruct* info) {
        m_return->SetDepInfo(info);
        return *this;
    }
    // Any amount, count or flag by its member name; an unknown name fails the test loudly.
    ReturnBuilder& set(const char* name, double value) {
        Setter setter(name, value);
        m_return->visitMembers(setter);
        if (!setter.found)
            throw std::invalid_argument(std::string("no federal member named ") + name);
        return *this;
    }

    std::unique_ptr<TaxData_T1New> build() { return std::move(m_return); }

private:
    ReturnBuilder& residenceDate(CString& member, const char* date) {
        member = CString(date);
        m_return->ApplyResidenceDates();
        return *this;
    }

    struct Setter : RecordVisitor {
        Setter(const char* n, double v) : name(n), value(v) {}
        void amount(const char* n, double& target) override {
            if (std::strcmp(n, name) == 0)
                target = value, found = true;
        }
        void integer(const char* n, int& target) override {
            if (std::strcmp(n, name) == 0)
                target = static_cast<int>(value), found = true;
        }
        void flag(const char* n, bool& target) override {
            if (std::strcmp(n, name) == 0)
                target = value != 0.0, found = true;
        }
        const char* name;
        double value;
        bool found = false;
    };

    ReturnBuilder& amount(double& target, double v) {
        target = v;
        return *this;
    }
    ReturnBuilder& flag(bool& target) {
        target = true;
        return *this;
    }

    std::unique_ptr<TaxData_T1New> m_return;
};
