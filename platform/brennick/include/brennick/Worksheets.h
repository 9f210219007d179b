#pragma once
// Every worksheet of the framework.
#include <brennick/CWSAgeAmtData.h>
#include <brennick/CWSDepAmtData.h>
#include <brennick/CWSDisabilityAmtData.h>
#include <brennick/CWSDisabilityTransferAmtData.h>
#include <brennick/CWSDividendTaxCreditData.h>
#include <brennick/CWSInfirmDepAmtData.h>
#include <brennick/CWSMedicalExpAdjustmentData.h>
#include <brennick/DataWSAdoptionExpense.h>
