#pragma once

namespace orvik {

struct AppContext;

// The image steps around a transfer, between the document and the link's radio image.
void EncodeWorkingIntoImage(AppContext& ctx);
void DecodeImageIntoWorking(AppContext& ctx);
void DecodeRadioInfoArea(AppContext& ctx);

} // namespace orvik
