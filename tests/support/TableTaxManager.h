#pragma once
// A provincial manager of another province that answers the Ontario amount and flag
// queries from tables: the spouse's manager of a couple whose spouse files elsewhere.
// A code missing from its table is unknown: the answer is 0 and the value is left as the
// caller had it, so the caller's own starting 0 is what it reads.
#include <corvale/CProvincialTaxManager.h>

#include <map>
#include <vector>

class TableTaxManager : public CProvincialTaxManager {
public:
    explicit TableTaxManager(ENUMTYPE_PROVINCE province = PROV_BC) : CProvincialTaxManager(province) {}

    int GetProvAmount(int code, double* value) override {
        amountCodesAsked.push_back(code);
        const auto found = amounts.find(code);
        if (found == amounts.end())
            return 0;
        *value = found->second;
        return 1;
    }

    int GetProvFlag(int code, int* value) override {
        flagCodesAsked.push_back(code);
        const auto found = flags.find(code);
        if (found == flags.end())
            return 0;
        *value = found->second;
        return 1;
    }

    std::map<int, double> amounts;
    std::map<int, int> flags;
    // The codes asked, in order.
    std::vector<int> amountCodesAsked;
    std::vector<int> flagCodesAsked;
};
