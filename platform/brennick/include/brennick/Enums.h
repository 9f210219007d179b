#pragma once
// Enumerations shared by the framework, the federal library and the provincial modules.

// Form identifiers (only the values the provincial modules and the host use are named).
typedef int ENUMTYPE_FORM;
enum : int {
    FORM_T1 = 1,
    FORM_SCH2 = 3,
    FORM_SCH5 = 5,
    FORM_SCH9 = 9,
    FORM_SCH11 = 11,
    FORM_T778 = 13,
    FORM_ON428 = 24,
    FORM_ON479 = 25,
    FORM_ON_SCH2 = 26,
    FORM_ON_SCH11 = 27,
    FORM_T1219ON = 58,
    FORM_T1221 = 106,
    FORM_ON_BEN = 140,
    FORM_ON_SCH12 = 142,
    FORM_ON428_A = 169,
    FORM_ON479_A = 170,
};

// Province and territory codes; the order of the province table.
typedef int ENUMTYPE_PROVINCE;
enum : int {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
    PROV_OUTSIDE_CANADA = 14,
    PROV_COUNT = 15,
};

// Kinds of interview data.
typedef int ENUMTYPE_TAXWIZARD;
enum : int { TAXWIZARD_PROVINCIAL = 6 };

// Field attribute passed through field constructors; its meaning is the framework's.
typedef int ENUMTYPE_FIELD_ATTR;
