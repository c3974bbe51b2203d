#pragma once

#include "widgets/imagelist.h"

namespace vexo {

// The picture lists of the main window, each picture decoded when first asked for.
struct VexoPictures {
    static inline const QString kLinepics = QStringLiteral(":/pictures/linepics");
    ImageList linepics{kLinepics, 50};                                 // 1..25 lit, 26..50 grey
    ImageList ImageList1{QStringLiteral(":/pictures/imagelist1"), 10}; // scatters, 10 the plain tile
    ImageList ImageList2{QStringLiteral(":/pictures/imagelist2"), 34}; // the wild turning, its signs
    ImageList imagelistcards{QStringLiteral(":/pictures/cards"), 24};
};

} // namespace vexo
