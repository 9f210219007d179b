#pragma once
// Forward declarations of the federal library's forms and host records.
class TaxData_T1New;
class TaxData_Sch5;
class TaxData_Sch2;
class TaxData_Sch9;
class TaxData_Sch11;
class TaxData_Dividend;
class TaxData_T2203;
class TaxData_T691;
class TaxData_T1206New;
class TaxData_T2209_2036;
struct ProvSummaryRecord;
struct BenefitEstimateRecord;
