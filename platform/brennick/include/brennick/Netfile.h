#pragma once
// The host's electronic-filing record handed to a form's WriteNetfile.
#include <cstdio>
#include <map>

enum ENUMTYPE_NETFILE_VALUE : int {
    NETFILE_DOLLARS = 1,
    NETFILE_CENTS = 2,
    NETFILE_INTEGER = 3,
    NETFILE_TEXT = 4,
};

struct NetfileLineStru {
    int kind = 0;  // an ENUMTYPE_NETFILE_VALUE
    union {
        double dValue;
        int nValue;
        char szValue[32];
    } value{};
};

struct NetfileGenObjParamStru {
    void* pContext = nullptr;                          // the host's; not read by forms
    FILE* pFile = nullptr;                             // may be null: lines are then counted and recorded only
    int* pLineCount = nullptr;                         // lines emitted
    std::map<int, NetfileLineStru>* pLineMap = nullptr;  // field code -> first value filed
};
