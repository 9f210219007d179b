#pragma once
// Every name a return file can use, taken from where the host reads it: the reader's own
// keys, each federal record's members as the records visit them, and each Ontario form's
// fields as the module registers them. The fuzzer's dictionary and seeds are made of them.
#include <corvale/CProvincialTaxManager.h>

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace host {

// Every key, member and field name, and form key, once each, in byte order.
std::vector<std::string> returnFileNames(GetTaxManagerFn factory);

// One small return file per federal and Ontario form, named by the form's key: the form
// with every member or field given a value of its kind.
std::vector<std::pair<QString, QByteArray>> formSeeds(GetTaxManagerFn factory);

}  // namespace host
