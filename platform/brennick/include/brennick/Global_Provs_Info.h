#pragma once
// Province table: code and name of each province, indexed by ENUMTYPE_PROVINCE.
#include <brennick/Enums.h>

struct ProvInfo {
    const char* abbreviation;
    const char* name;
};

extern const ProvInfo Global_Provs_Info[PROV_COUNT];

// Name of a province by code; "" for a code outside the table.
const char* ProvinceName(ENUMTYPE_PROVINCE code);
