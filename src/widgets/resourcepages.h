#pragma once

#include <QString>
#include <QtGlobal>

namespace vexo {

// The game's resources are compiled into it: their bytes lie in read-only pages of the program's file,
// never written. Once read, those pages can be let go; asked for again, they are read again from the file as
// they were. Kept, they would stay resident for good, and beside them the pages the system reads in around
// each one touched.

// The pages that hold these bytes, as far as they fill whole pages.
void letGoOfPages(const uchar* bytes, qint64 size);
// The pages of the program's read-only data, most of it its resources. What was read of them is read
// again, should it be asked for.
void letGoOfReadOnlyData();

} // namespace vexo
