#pragma once
// Base of the framework's worksheets: small calculators that a form holds as members,
// given the year's limits and asked for a result. Assignment copies the whole state.
#include <brennick/CString.h>

#include <optional>

struct DependantInfoStruct;
struct DependantRecord;

class CWSBaseData {
public:
    CWSBaseData() = default;
    CWSBaseData(const CWSBaseData&) = default;
    CWSBaseData& operator=(const CWSBaseData&) = default;
    virtual ~CWSBaseData() = default;

    // Computes the worksheet's result from its inputs; answers 0.
    virtual int Calculate() { return 0; }

    // The record of the dependant the worksheet is for, among the return's dependants the
    // form gave it; null without a dependant or without the return's dependants.
    const DependantRecord* GetDependant() const;
    // What the return states of that dependant: their net income, and their age at the end of
    // the year (from their birth date); nothing where it states none.
    std::optional<double> GetStatedDepNetIncome() const;
    std::optional<int> GetStatedDepAge() const;

    CString m_name;
    // Which of the return's dependants the worksheet is for, counted from 1; 0 for none.
    int m_nDepIndex = 0;
    // The return's dependants, as the form holding the worksheet was given them (SetDepInfo).
    const DependantInfoStruct* m_pDepInfo = nullptr;
};
