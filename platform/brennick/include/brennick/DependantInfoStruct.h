#pragma once
// The return's dependants, numbered from 1 in the order the return lists them.
#include <QDate>
#include <QString>
#include <vector>

struct DependantRecord {
    QString name;
    QDate birthDate;      // invalid when never entered
    int qualifying = 0;   // non-zero when the dependant qualifies for the credits claimed for them
    int impaired = 0;     // non-zero for a dependant with an impairment in physical or mental functions
    double netIncome = 0.0;     // the dependant's net income (line 23600 of their return)
    bool hasNetIncome = false;  // true when the return states the net income, even as 0
};

struct DependantInfoStruct {
    std::vector<DependantRecord> records;
    int taxYear = 2021;

    // Record by number (1 to the count), or null for a number outside the list.
    const DependantRecord* record(int number) const;
    // Age a dependant reaches in the tax year (tax year minus birth year); -1 without a birth date.
    int ageInYear(const DependantRecord& record) const;
    // Dependants whose age in the tax year lies in [minAge, maxAge]. (0, 0) asks for the
    // dependants the family-size counts of the provincial benefits take: the children under 19
    // at the end of the year (aged 0 to 18, a birth date entered).
    int GetDepNumberBetweenAges(int minAge, int maxAge) const;
    // Dependants aged minAge to maxAge in the tax year who are children (a birth date entered).
    int GetDepChildrenNumberBetweenAges(int minAge, int maxAge) const;
};
