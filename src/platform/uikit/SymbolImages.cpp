#include "platform/uikit/SymbolImages.hpp"

#include <map>

namespace lumora {

std::string symbolGlyph(const std::string& symbolName) {
  static const std::map<std::string, std::string> kGlyphs{
      {"star.fill", "★"},
      {"star", "☆"},
      {"star.leadinghalf.filled", "⯪"},
      {"bolt.fill", "⚡"},
      {"bolt", "ϟ"},
      {"envelope.fill", "✉"},
      {"arrow.right.circle.fill", "➜"},
      {"arrow.up.circle.fill", "⇧"},
      {"arrow.down.circle.fill", "⇩"},
      {"arrow.right", "→"},
      {"arrow.left", "←"},
      {"chevron.right", "›"},
      {"chevron.left", "‹"},
      {"arrow.up.square.fill", "▲"},
      {"arrow.down.square.fill", "▼"},
      {"minus.square.fill", "⊟"},
      {"checkmark", "✓"},
      {"checkmark.circle", "✓"},
      {"checkmark.circle.fill", "✔"},
      {"checkmark.square.fill", "☑"},
      {"x.square.fill", "☒"},
      {"m.square.fill", "Ⓜ"},
      {"xmark", "✕"},
      {"xmark.circle.fill", "✖"},
      {"clock", "◷"},
      {"heart.fill", "♥"},
      {"heart", "♡"},
      {"pin", "📌"},
      {"pin.fill", "📌"},
      {"trash", "🗑"},
      {"person.fill", "👤"},
      {"flame.fill", "🔥"},
      {"dollarsign.circle.fill", "$"},
      {"plus", "+"},
      {"minus", "−"},
      {"plus.circle.fill", "⊕"},
      {"minus.circle.fill", "⊖"},
      {"star.circle.fill", "✪"},
      {"theatermasks.fill", "🎭"},
      {"ellipsis", "…"},
      {"square.and.arrow.up", "⇪"},
      {"lock.fill", "🔒"},
      {"crown.fill", "👑"},
      {"circle", "○"},
      {"calendar", "📅"},
      {"globe", "🌐"},
      {"tv.fill", "📺"},
      {"house", "⌂"},
      {"house.fill", "🏠"},
      {"chevron.down", "▾"},
      {"checkmark.seal.fill", "✔"},
      {"heart.slash.fill", "💔"},
      {"info.circle", "ⓘ"},
      {"pencil.circle", "✎"},
      {"message.fill", "💬"},
      {"square.and.pencil", "📝"},
      {"bird.fill", "🐦"},
      {"bubble.left", "🗨"},
      {"arrow.2.squarepath", "⇄"},
  };
  auto it = kGlyphs.find(symbolName);
  return it == kGlyphs.end() ? std::string() : it->second;
}

}  // namespace lumora
