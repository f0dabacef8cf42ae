/*
 * Converts a Tiled XML file into the JSON that Tiled writes for the same content.
 * tiled_xml_to_json parses the text with pugixml and dispatches on the root element to map_of,
 * tileset_of or template_of. Each builds an object from the element's attributes through
 * attributes_of, which types every value by the attribute's name. It then adds child elements
 * through the add_ and _of helpers. layers_of and layer_of recurse through groups, and
 * properties_of and property_value recurse through properties of a class type.
 */
#include "world/tiled_xml.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <string>

namespace world::tiled {
namespace {

// Attributes whose JSON value is a flag; Tiled writes them as "0" or "1".
bool is_flag(std::string_view name) { return name == "visible" || name == "infinite" || name == "locked"; }

// Attributes that stay text although they may look like numbers.
bool is_text(std::string_view name) {
  // "value" and "points" depend on a declared type or hold a list, so they stay text; the other
  // listed names must not be read as numbers, as "01" would become 1.
  return name == "name" || name == "type" || name == "class" || name == "source" || name == "template" ||
         name == "version" || name == "tiledversion" || name == "encoding" || name == "compression" ||
         name == "propertytype" || name == "value" || name == "points";
}

// Tries a whole number, then a real, each accepted only if it uses the whole text: "12" gives 12,
// "3.25" gives 3.25 (the integer parse stops at the dot), and "12px" or "" stay text.
Json number_or_text(std::string_view text) {
  long long whole = 0;
  const char* end = text.data() + text.size();
  if (auto [at, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && at == end) return whole;
  double real = 0;
  if (auto [at, ec] = std::from_chars(text.data(), end, real); ec == std::errc() && at == end) return real;
  return std::string(text);
}

Json attribute_value(const pugi::xml_attribute& attribute) {
  const std::string_view name = attribute.name();
  const std::string_view value = attribute.value();
  // Any value but "0" and "false" counts as true.
  if (is_flag(name)) return value != "0" && value != "false";
  if (is_text(name)) return std::string(value);
  return number_or_text(value);
}

// Every attribute of the element as a member; "class" is the name Tiled 1.9 gave an object's and a tile's
// "type", and both become "type".
Json attributes_of(const pugi::xml_node& element) {
  Json object = Json::object();
  for (const pugi::xml_attribute& attribute : element.attributes()) object[attribute.name()] = attribute_value(attribute);
  return object;
}

// Declared ahead because properties_of and property_value call each other for nested class
// properties.
Json property_value(const pugi::xml_node& property, const std::string& type);

// <properties> as Tiled's JSON array; a property of a class type holds its members as an object.
Json properties_of(const pugi::xml_node& owner) {
  Json properties = Json::array();
  for (const pugi::xml_node& property : owner.child("properties").children("property")) {
    // A property without "type" is read as a string.
    const std::string type = property.attribute("type").as_string("string");
    Json entry{{"name", property.attribute("name").as_string()}, {"type", type}};
    if (const pugi::xml_attribute kind = property.attribute("propertytype")) entry["propertytype"] = kind.value();
    entry["value"] = property_value(property, type);
    properties.push_back(std::move(entry));
  }
  return properties;
}

Json property_value(const pugi::xml_node& property, const std::string& type) {
  if (type == "class") {
    Json members = Json::object();
    // A class property carries its own <properties> child; its members become an object keyed by
    // name, and a repeated name keeps the last value.
    for (const Json& member : properties_of(property)) members[member["name"].get<std::string>()] = member["value"];
    return members;
  }
  // Text of several lines is written as the element's content instead of "value".
  const std::string text = property.attribute("value") ? property.attribute("value").value() : property.text().get();
  // Only the exact text "true" is true; "1" gives false here, unlike flag attributes.
  if (type == "bool") return text == "true";
  // The text must parse fully as a number; an "int" of "2.5" still passes as a real, and a "float"
  // of "3" becomes a JSON integer.
  if (type == "int" || type == "object" || type == "float") {
    Json number = number_or_text(text);
    if (number.is_string()) throw TiledFormatError("die Eigenschaft \"" + std::string(property.attribute("name").value()) +
                                                   "\" ist keine Zahl: \"" + text + "\"");
    return number;
  }
  return text;
}

void add_properties(const pugi::xml_node& owner, Json& json) {
  // Without a <properties> child the key is not written at all.
  if (owner.child("properties")) json["properties"] = properties_of(owner);
}

void add_image(const pugi::xml_node& owner, Json& json) {
  const pugi::xml_node image = owner.child("image");
  if (!image) return;
  // A missing "source" reads as an empty string; width and height are copied only when stated.
  json["image"] = image.attribute("source").as_string();
  if (image.attribute("width")) json["imagewidth"] = image.attribute("width").as_llong();
  if (image.attribute("height")) json["imageheight"] = image.attribute("height").as_llong();
  // The XML attribute holds the colour without "#"; the JSON member gets it prefixed.
  if (image.attribute("trans")) json["transparentcolor"] = "#" + std::string(image.attribute("trans").value());
}

// CSV text, or one <tile> element per cell, as an array of ids; base64 text as it stands. `data` is the <data>
// element or one of its <chunk>s, `encoding` that of the <data> element.
void add_tile_data(const pugi::xml_node& data, const std::string& encoding, Json& json) {
  // Base64 text is passed on untouched, whitespace included; tile_layer records its encoding and
  // compression beside it.
  if (encoding == "base64") {
    json["data"] = data.text().get();
    return;
  }
  Json cells = Json::array();
  if (encoding == "csv") {
    const std::string text = data.text().get();
    std::size_t at = 0;
    while (at < text.size()) {
      // Each pass takes the text up to the next comma or the end; the final at = comma + 1 then
      // steps past size() and ends the loop.
      const std::size_t comma = std::min(text.find(',', at), text.size());
      std::string cell = text.substr(at, comma - at);
      const auto first = cell.find_first_not_of(" \t\r\n");
      const auto last = cell.find_last_not_of(" \t\r\n");
      // Cells that hold only whitespace, as after a trailing comma or line break, are skipped: "1,
      // 2,\n3\n" gives [1, 2, 3].
      if (first != std::string::npos) {
        cell = cell.substr(first, last - first + 1);
        std::uint32_t id = 0;
        // Parsed as uint32 so that raw gids with flag bits fit; a sign, a letter or a value beyond
        // 32 bits throws.
        if (auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
            ec != std::errc() || end != cell.data() + cell.size()) {
          throw TiledFormatError("die Kacheldaten enthalten \"" + cell + "\", das ist keine Kachelnummer");
        }
        cells.push_back(id);
      }
      at = comma + 1;
    }
  } else if (encoding.empty()) {
    // No encoding means one <tile> per cell; a <tile> without "gid" reads as 0, an empty cell.
    for (const pugi::xml_node& tile : data.children("tile")) cells.push_back(tile.attribute("gid").as_uint());
  } else {
    throw TiledFormatError("die Kacheldaten haben die unbekannte Kodierung \"" + encoding + "\"");
  }
  json["data"] = std::move(cells);
}

Json tile_layer(const pugi::xml_node& layer) {
  Json json = attributes_of(layer);
  json["type"] = "tilelayer";
  add_properties(layer, json);
  const pugi::xml_node data = layer.child("data");
  if (!data) throw TiledFormatError("die Ebene hat keine Kacheldaten (<data>)");
  const std::string encoding = data.attribute("encoding").as_string();
  // Arrays of ids, unless the layer keeps base64 text for the reader to unpack.
  json["encoding"] = encoding == "base64" ? "base64" : "csv";
  if (const pugi::xml_attribute compression = data.attribute("compression")) json["compression"] = compression.value();
  // With <chunk>s, each chunk's attributes become its members, and its cells are read with the
  // encoding of the enclosing <data>.
  if (data.child("chunk")) {
    Json chunks = Json::array();
    for (const pugi::xml_node& chunk : data.children("chunk")) {
      Json part = attributes_of(chunk);
      add_tile_data(chunk, encoding, part);
      chunks.push_back(std::move(part));
    }
    json["chunks"] = std::move(chunks);
  } else {
    add_tile_data(data, encoding, json);
  }
  return json;
}

Json object_of(const pugi::xml_node& object) {
  Json json = attributes_of(object);
  // "class" is moved to "type" so that either spelling reads the same.
  if (json.contains("class")) {
    json["type"] = json["class"];
    json.erase("class");
  }
  add_properties(object, json);
  if (object.child("ellipse")) json["ellipse"] = true;
  if (object.child("point")) json["point"] = true;
  // Only the text content is kept; the other attributes of <text> are dropped.
  if (object.child("text")) json["text"] = Json{{"text", object.child("text").text().get()}};
  for (const char* shape : {"polygon", "polyline"}) {
    // The points stay as the attribute's text, unparsed.
    if (const pugi::xml_node outline = object.child(shape)) json[shape] = outline.attribute("points").as_string();
  }
  return json;
}

Json object_layer(const pugi::xml_node& layer) {
  Json json = attributes_of(layer);
  json["type"] = "objectgroup";
  add_properties(layer, json);
  Json objects = Json::array();
  for (const pugi::xml_node& object : layer.children("object")) objects.push_back(object_of(object));
  json["objects"] = std::move(objects);
  return json;
}

Json layers_of(const pugi::xml_node& owner);

Json layer_of(const pugi::xml_node& layer) {
  const std::string_view kind = layer.name();
  if (kind == "layer") return tile_layer(layer);
  if (kind == "objectgroup") return object_layer(layer);
  // Image layers and groups share this generic copy; because layers_of passes only four kinds, the
  // else branch is reached for <group>.
  Json json = attributes_of(layer);
  add_properties(layer, json);
  if (kind == "imagelayer") {
    json["type"] = "imagelayer";
    add_image(layer, json);
  } else {
    json["type"] = "group";
    json["layers"] = layers_of(layer);
  }
  return json;
}

Json layers_of(const pugi::xml_node& owner) {
  Json layers = Json::array();
  // Children of other kinds, such as <properties> or <tileset>, are skipped; the layers keep
  // document order.
  for (const pugi::xml_node& child : owner.children()) {
    const std::string_view kind = child.name();
    if (kind == "layer" || kind == "objectgroup" || kind == "imagelayer" || kind == "group") {
      layers.push_back(layer_of(child));
    }
  }
  return layers;
}

Json tileset_of(const pugi::xml_node& tileset) {
  Json json = attributes_of(tileset);
  json["type"] = "tileset";
  add_properties(tileset, json);
  add_image(tileset, json);
  if (const pugi::xml_node offset = tileset.child("tileoffset")) {
    // A missing x or y reads as 0.
    json["tileoffset"] = Json{{"x", offset.attribute("x").as_int()}, {"y", offset.attribute("y").as_int()}};
  }
  Json tiles = Json::array();
  for (const pugi::xml_node& tile : tileset.children("tile")) {
    Json entry = attributes_of(tile);
    if (entry.contains("class")) {
      entry["type"] = entry["class"];
      entry.erase("class");
    }
    add_properties(tile, entry);
    add_image(tile, entry);
    if (const pugi::xml_node animation = tile.child("animation")) {
      Json frames = Json::array();
      // Each frame's attributes are typed through attributes_of, so ids and durations become
      // numbers.
      for (const pugi::xml_node& frame : animation.children("frame")) frames.push_back(attributes_of(frame));
      entry["animation"] = std::move(frames);
    }
    tiles.push_back(std::move(entry));
  }
  // Without <tile> children no "tiles" member is written, which grid_tiles reads as a tileset
  // without extra properties.
  if (!tiles.empty()) json["tiles"] = std::move(tiles);
  return json;
}

Json map_of(const pugi::xml_node& map) {
  Json json = attributes_of(map);
  json["type"] = "map";
  add_properties(map, json);
  Json tilesets = Json::array();
  // An embedded <tileset> gives all its members; one with "source" gives only its attributes.
  for (const pugi::xml_node& tileset : map.children("tileset")) tilesets.push_back(tileset_of(tileset));
  json["tilesets"] = std::move(tilesets);
  json["layers"] = layers_of(map);
  return json;
}

Json template_of(const pugi::xml_node& root) {
  Json json{{"type", "template"}};
  // Only the attributes of the template's <tileset> are kept.
  if (const pugi::xml_node tileset = root.child("tileset")) json["tileset"] = attributes_of(tileset);
  const pugi::xml_node object = root.child("object");
  if (!object) throw TiledFormatError("die Vorlage enthält kein Objekt (<object>)");
  json["object"] = object_of(object);
  return json;
}

}  // namespace

Json tiled_xml_to_json(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    // The offset counts characters from the start of the text, so the fault can be found.
    throw TiledFormatError("ist kein gültiges XML (" + std::string(parsed.description()) + ", bei Zeichen " +
                           std::to_string(parsed.offset) + ")");
  }
  const pugi::xml_node root = document.document_element();
  const std::string_view kind = root.name();
  if (kind == "map") return map_of(root);
  if (kind == "tileset") return tileset_of(root);
  if (kind == "template") return template_of(root);
  // Any other root element throws, naming the element found.
  throw TiledFormatError("ist keine Datei von Tiled: sie beginnt mit <" + std::string(kind) + ">");
}

}  // namespace world::tiled
