#pragma once
// The federal return and every federal form and host record a provincial module reads or fills.
#include <corvale/HostRecords.h>
#include <corvale/TaxData_Dividend.h>
#include <corvale/TaxData_Sch11.h>
#include <corvale/TaxData_Sch2.h>
#include <corvale/TaxData_Sch5.h>
#include <corvale/TaxData_Sch9.h>
#include <corvale/TaxData_T1206New.h>
#include <corvale/TaxData_T1New.h>
#include <corvale/TaxData_T2203.h>
#include <corvale/TaxData_T2209_2036.h>
#include <corvale/TaxData_T691.h>
