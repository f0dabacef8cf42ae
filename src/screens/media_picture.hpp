#pragma once

#include <memory>
#include <string>

#include "content/catalogue.hpp"
#include "engine/geometry.hpp"
#include "engine/texture.hpp"
#include "widgets/widget.hpp"

// Pictures of the image and audio views, and what those views show and say when a medium's file is unusable.
namespace screens {

// The largest rectangle with the picture's proportions that fits into `area`, centred in it.
engine::FRect fit_centred(const engine::Texture& picture, const engine::FRect& area);

// A picture of the images folder by its bare name; the empty texture when it is missing or cannot be read, which
// is then named once through the one voice for content faults.
engine::Texture load_media_picture(const std::string& file_name);

// A medium's file that is missing (or, when `missing` is false, there but unusable), named through the one voice.
void report_unusable_media(content::Folder folder, const std::string& file_name, bool missing);

// A frame in a picture's place that names the file which cannot be shown, so that the page does not stand empty.
std::shared_ptr<widgets::Widget> missing_picture(const std::string& file_name, const engine::FRect& area);

}  // namespace screens
