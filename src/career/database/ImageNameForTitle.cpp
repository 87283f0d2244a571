/*
 * Builds a picture file name by lowercasing the text, keeping only letters and digits, then
 * appending ".png".
 */
#include "career/database/ImageNameForTitle.hpp"

#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

std::string imageNameForTitle(std::string_view text) {
  return lettersAndDigitsOnly(lowercasedText(text)) + ".png";
}

}  // namespace lumora
