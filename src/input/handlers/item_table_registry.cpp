#include "input/handlers/handlers.h"

namespace kes {

const ItemTypeTable& chunkSourceItemTable() {
    static const ItemTypeTable table = [] {
        ItemTypeTable t;
        chunkertomixed::registerDocumentHandlers(t);
        chunkertomixed::registerAttributeHandlers(t);
        chunkertomixed::registerDrawingHandlers(t);
        chunkertomixed::registerStructureHandlers(t);
        chunkertomixed::registerTagHandlers(t);
        chunkertomixed::registerDiagramHandlers(t);
        chunkertomixed::registerChartHandlers(t);
        chunkertomixed::registerDataCellHandlers(t);
        chunkertomixed::registerTextAtPointHandlers(t);
        return t;
    }();
    return table;
}

}  // namespace kes
