#pragma once
// Base of the framework's worksheets: small calculators that a form holds as members,
// given the year's limits and asked for a result. Assignment copies the whole state.
#include <brennick/CString.h>

class CWSBaseData {
public:
    CWSBaseData() = default;
    CWSBaseData(const CWSBaseData&) = default;
    CWSBaseData& operator=(const CWSBaseData&) = default;
    virtual ~CWSBaseData() = default;

    // Computes the worksheet's result from its inputs; answers 0.
    virtual int Calculate() { return 0; }

    CString m_name;
    // Which of the return's dependants the worksheet is for, counted from 1; 0 for none.
    int m_nDepIndex = 0;
};
