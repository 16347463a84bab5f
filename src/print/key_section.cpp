#include "print/key_section.h"

#include "editors/key_functions.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/section_rows.h"

namespace orvik {

// Lists each programmable key under its fixed label, with the function text its list shows;
// KeyCodeShown first maps the stored code through the companion record.
ReportSection KeySection(const PrintScope& ctx) {
    ReportSection s{ctx.tr(ctx.print.KeyHeading), {}};
    const KeyAssignment& keys = ctx.doc.working.Keys;
    for (std::size_t k = 0; k < kKeyLabels.size(); ++k) {
        const int16_t shown = KeyCodeShown(keys.Key[k], ctx.doc.workingCompanion);
        s.blocks.push_back(Row(kKeyLabels[k], KeyValueText(shown, ctx.keys, ctx.lang)));
    }
    return s;
}

} // namespace orvik
