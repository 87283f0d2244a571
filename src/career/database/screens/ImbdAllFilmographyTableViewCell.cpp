/*
 * Constructs the cell with nothing beyond the base TableViewCell.
 */
#include "career/database/screens/ImbdAllFilmographyTableViewCell.hpp"

namespace lumora {

ImbdAllFilmographyTableViewCell::ImbdAllFilmographyTableViewCell(QWidget* parent) : TableViewCell(parent) {}

}  // namespace lumora
