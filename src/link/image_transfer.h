#pragma once

namespace orvik {

struct LinkScope;

// The image steps around a transfer, between the document and the link's radio image.
void EncodeWorkingIntoImage(const LinkScope& ctx);
void DecodeImageIntoWorking(const LinkScope& ctx);
void DecodeRadioInfoArea(const LinkScope& ctx);

} // namespace orvik
