/*
 * Converts between XML property lists and trees of engine objects. Reading starts in parse and
 * descends through readDictionary, readArray and readValue, which call one another; a null from
 * one of them travels up and discards the whole result, so that no caller gets half a tree.
 * Writing mirrors this, with appendValue recursing over the objects below a single plist element.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Array.h"
#include "engine/core/Integer.h"
#include "engine/core/String.h"
#include "engine/files/Files.h"

namespace engine::plist {
namespace {

// Bounds the readers' recursion. The root is at depth 0, so a value at depth 64 is still read and
// one at 65 fails the parse.
constexpr int kDeepestNesting = 64;
// "integer" is among them for the numbers that readValue cannot turn into an Integer without
// changing their text.
constexpr std::array<std::string_view, 6> kOpaqueElements = {"integer", "real", "true",
                                                             "false",   "date", "data"};

// A value that the engine has no class for, kept so that a rewrite does not lose it.
struct OpaqueValue final : Object {
    std::string element;
    std::string text;
};

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// Leaves out text that stands between elements, which would otherwise upset the pairing of keys
// and values.
std::vector<pugi::xml_node> childElements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    std::copy_if(parent.begin(), parent.end(), std::back_inserter(elements),
                 [](pugi::xml_node child) { return child.type() == pugi::node_element; });
    return elements;
}

Ref<Object> readValue(pugi::xml_node node, int depth);

Ref<Dictionary> readDictionary(pugi::xml_node node, int depth) {
    const auto elements = childElements(node);
    // Keys and values alternate, so an odd count means that one lacks its partner.
    if (elements.size() % 2 != 0) {
        return nullptr;
    }
    auto dictionary = makeRef<Dictionary>();
    // Elements 0 and 1 are the first pair, 2 and 3 the second.
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        const auto value = readValue(elements[i + 1], depth + 1);
        if (!isNamed(elements[i], "key") || !value) {
            return nullptr;
        }
        dictionary->set(elements[i].text().get(), value);
    }
    return dictionary;
}

Ref<Array<>> readArray(pugi::xml_node node, int depth) {
    auto array = makeRef<Array<>>();
    for (const auto element : childElements(node)) {
        const auto value = readValue(element, depth + 1);
        if (!value) {
            return nullptr;
        }
        array->add(value);
    }
    return array;
}

Ref<Object> readValue(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) {
        return nullptr;
    }
    if (isNamed(node, "dict")) {
        return readDictionary(node, depth);
    }
    if (isNamed(node, "array")) {
        return readArray(node, depth);
    }
    const std::string text = node.text().get();
    if (isNamed(node, "string")) {
        return makeRef<String>(text);
    }
    // Only a text that survives the round trip becomes an Integer. "42" does; "007" would come
    // back as "7" and "3000000000" as "2147483647", so both are kept as opaque text instead.
    if (isNamed(node, "integer") && std::to_string(parseInt(text)) == text) {
        return makeRef<Integer>(parseInt(text));
    }
    // An element name outside the list fails the whole parse.
    if (std::ranges::count(kOpaqueElements, node.name()) == 0) {
        return nullptr;
    }
    const auto opaque = makeRef<OpaqueValue>();
    opaque->element = node.name();
    opaque->text = text;
    return opaque;
}

void appendElement(pugi::xml_node parent, const std::string& name, const std::string& text) {
    auto element = parent.append_child(name.c_str());
    // Without a text node, an empty value is written as a self-closing element.
    if (!text.empty()) {
        element.text() = text.c_str();
    }
}

// Tries the known classes in turn and appends one element for the value, going down into
// dictionaries and arrays.
void appendValue(pugi::xml_node parent, const Object* value) {
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        const auto element = parent.append_child("dict");
        for (const auto& [key, entry] : *dictionary) {
            appendElement(element, "key", key);
            appendValue(element, entry);
        }
    } else if (const auto* array = dynamic_cast<const Array<>*>(value)) {
        const auto element = parent.append_child("array");
        for (const Object* entry : *array) {
            appendValue(element, entry);
        }
    } else if (const auto* integer = dynamic_cast<const Integer*>(value)) {
        appendElement(parent, "integer", std::to_string(integer->value()));
    } else if (const auto* opaque = dynamic_cast<const OpaqueValue*>(value)) {
        appendElement(parent, opaque->element, opaque->text);
    } else {
        // A null pointer, or an object of a class not tested above, also ends here and is written
        // as an empty string.
        const auto* string = dynamic_cast<const String*>(value);
        appendElement(parent, "string", string ? string->text() : "");
    }
}

}  // namespace

Ref<Dictionary> parse(std::string_view xml) {
    pugi::xml_document document;
    // By default pugixml drops text made of blanks alone. The extra flag keeps it where it is its
    // element's sole child, so that a string of one space survives.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return nullptr;
    }
    // Without a plist element this is an empty node with no children, which the next check turns
    // away.
    const auto roots = childElements(document.child("plist"));
    if (roots.size() != 1 || !isNamed(roots.front(), "dict")) {
        return nullptr;
    }
    return readDictionary(roots.front(), 0);
}

std::string serialise(const Dictionary& root) {
    pugi::xml_document document;
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    appendValue(list, &root);

    std::ostringstream xml;
    // Written by hand, while format_no_declaration keeps pugixml from adding a second declaration.
    xml << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n';
    document.save(xml, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return xml.str();
}

Ref<Dictionary> readFile(const std::string& path) {
    const auto xml = files::read(path);
    return xml ? parse(*xml) : nullptr;
}

bool writeFile(const Dictionary& root, const std::string& path) {
    return files::writeAtomically(path, serialise(root));
}

}  // namespace engine::plist
