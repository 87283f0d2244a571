#pragma once

#include <string>

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;

// A row of the agents' or managers' list: picture, rating, name and a second line.
class RepresentativeTableViewCell : public TableViewCell {
 public:
  RepresentativeTableViewCell(const char* pictureName, QWidget* parent);

  // The name (gold while signed) over the second line in grey.
  void fill(const std::string& image, std::int64_t rating, const std::string& name, bool isSigned,
            const std::string& secondLine);

  ImageView* picture = nullptr;
  Label* ratingLabel = nullptr;
  Label* descriptionLabel = nullptr;
};

class TalentAgentTableViewCell : public RepresentativeTableViewCell {
 public:
  explicit TalentAgentTableViewCell(QWidget* parent = nullptr)
      : RepresentativeTableViewCell("agentImage", parent) {}
};

class ManagerTableViewCell : public RepresentativeTableViewCell {
 public:
  explicit ManagerTableViewCell(QWidget* parent = nullptr)
      : RepresentativeTableViewCell("managerImage", parent) {}
};

}  // namespace lumora
