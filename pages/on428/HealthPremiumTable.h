#pragma once
// The Ontario health premium table of Form ON428: the taxable income, then one row per
// income band, with the worked calculation of the bands in which the premium phases in.
// ON428 page 4 shows it under lines 84 to 90; the health premium page shows it alone.
#include "pages/PageBinding.h"
#include "pages/PageLayout.h"

#include <vector>

namespace on428 {

// Grid rows 2 to 32 of the table (its heading, the taxable-income prompt, the bands, the
// width row and the bottom rule), behind a row 0 of the page's own. Columns: c1-13 text,
// the calculation rows' amounts and texts in c7-13, the premium in c13; c14 the rule only;
// c15 right margin.
std::vector<page::Row> healthPremiumRows(const char* incomePrompt);

// The taxable income, then the 19 band amounts in table order; all calculated.
const page::Bindings& healthPremiumBindings();

}  // namespace on428
