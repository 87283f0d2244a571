#pragma once

#include <memory>
#include <vector>

#include "money/RoyaltyReport.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"
#include "ui/common/screens/ScreenKit.hpp"

// What the passive-income report screens share: a dark page (the game's light greens, pinks and
// golds read on it) of a close button beside the header, a summary and a table, and the payment
// row of a title, when it paid and how much.

namespace lumora {

class Button;
class Label;
class View;

struct ReportPage {
  Button* close = nullptr;
  Label* header = nullptr;
  Label* description = nullptr;
  QVBoxLayout* column = nullptr;  // the page's column, for what goes between summary and table
  TableView* table = nullptr;
};
// The header shrinks to fit its width down to half its size.
ReportPage makeReportPage(ViewController* screen, const char* header, const char* tableName,
                          double rowHeight);

// A payment row's outlets, laid out on the rounded card `mainView`.
void makePaymentRow(TableViewCell* cell, Label*& titleLabel, Label*& subTitleLabel, Label*& paidLabel,
                    const char* paidName, View*& mainView);

// Binds a report's rows to its table: the title, the when-and-what line and the amount in mint,
// made as each row is filled.
template <class Cell>
std::unique_ptr<RecordList<std::size_t, Cell>> bindPaymentRows(TableView* table, const PaymentReport& report,
                                                               const char* reuseIdentifier,
                                                               Label* Cell::*paid) {
  return bindRecords<Cell>(
      table, report.payments, reuseIdentifier, [&report, paid](Cell& cell, const std::size_t& position, int) {
        const PaymentRow row = report.rowOf(position);
        cell.titleLabel->setText(row.title);
        cell.subTitleLabel->setText(row.subtitle);
        (cell.*paid)
            ->setAttributedText(AttributedString(
                row.amount, kit::face(kDemiBold, TextSize::Headline, palette::greenPaletteUI)));
      });
}

}  // namespace lumora
