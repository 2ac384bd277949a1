/*
 * Spells out, byte for byte, the HTML spreadsheet an export should write, so a test can compare
 * the written file whole.
 */
#include "ExpectedXls.h"
#include <gtest/gtest.h>

QByteArray ExpectedXls(const QByteArray& worksheet, const std::vector<XlsHeaderCell>& header,
                       const std::vector<std::vector<QByteArray>>& rows)
{
    // The head is the same for every export except the worksheet name; the txt class gives every
    // cell Excel's text number format.
    QByteArray b =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>" + worksheet + "</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
        "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
        "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "<style>.txt { mso-number-format:\"\\@\"; }</style></head><body><table x:str><tr>";
    // Each header cell carries its width as an attribute; for example {"Ditta", 250} writes
    // width=250.
    for (const auto& [title, width] : header)
        b += "<td class=\"txt\" style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
             title + "</td>";
    b += "</tr>";
    for (const auto& row : rows) {
        // A row with the wrong cell count fails the test but is still added, so the later
        // comparison shows the difference as well.
        EXPECT_EQ(row.size(), header.size());
        b += "<tr>";
        for (const QByteArray& cell : row) b += "<td class=\"txt\" style=\"text-align: left;\">" + cell + "</td>";
        b += "</tr>";
    }
    return b + "</table></body></html>";
}
