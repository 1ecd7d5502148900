/*
 * Finds a save format by comparing the name's end with the endings in the output format table.
 */
#include "document/save_format.h"

std::optional<OutputFormat> save_format_of(const QString& path)
{
    // The first match wins, so row order decides between overlapping endings.
    for (const OutputFormatRow& row : output_formats()) {
        for (std::string_view ending : row.endings) {
            if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
                return row.format;
        }
    }
    return std::nullopt;
}

QString saved_endings_text(const QString& last_joint)
{
    return QString::fromStdString(output_endings_text(true, false, last_joint.toStdString()));
}
