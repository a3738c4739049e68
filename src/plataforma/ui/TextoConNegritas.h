#pragma once

#include <QString>

#include <vector>

namespace ui {

// A help or hint text whose "<b>…</b>" runs are set in bold: the text without the markers and
// the bold ranges in it. Kept apart from any markup so that a text holding "&" or "<" shows as
// written.
struct TextoConNegritas {
    struct Rango {
        int inicio;
        int longitud;
        bool operator==(const Rango&) const = default;
    };
    QString texto;
    std::vector<Rango> negritas;

    // Repeatedly takes the first "<b>" and the first "</b>": the characters between them become
    // bold and both markers go. Stops when either is missing or the "</b>" does not come after
    // the "<b>", leaving the rest as written, markers included.
    static TextoConNegritas desdeMarcado(const QString& marcado);

    // Rich text for a QLabel: every character escaped, line breaks kept, bold runs at weight 700
    // of the label's own family.
    QString html() const;
};

}  // namespace ui
