#pragma once
// What each entry of the provincial summary holds, as the report names it: the Ontario line
// code and its name on the form ("58040 Basic personal amount"), for the entries the
// Ontario module writes.
#include <QString>

namespace host {

// The name of a summary entry by its member name ("m_runA[0]"); an entry the module does
// not write keeps its member name.
QString summaryEntryLabel(const QString& memberName);

}  // namespace host
