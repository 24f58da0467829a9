#include "ErrorReportText.h"

std::string WithFullStop(std::string_view text) {
    std::string report(text);
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}
