/*
 * Turns package sources written with templates, loops and conditions into plain elements. A first
 * pass over the libraries gathers the templates, so a call may precede its definition or stand in
 * another library; a second pass walks the remaining children depth first, and `expand` picks the
 * treatment by element name. `Scope` carries variables and caller and belongs to the place where
 * source is written, whereas `Target` carries the output list, symbol, SVG mode and call depth and
 * belongs to the place where results land. Library symbols collect in `symbols_` and are appended
 * after the rest.
 */
#include "tools/packer/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/packer/attributes.h"
#include "tools/packer/definitions.h"
#include "tools/packer/expression.h"

namespace packer {
namespace {

// 64 nested calls pass, at depths 0 to 63; the 65th fails. This turns endless recursion into a
// source error before the stack runs out.
constexpr int maxCallDepth = 64;
// Bounds the distance between the two ends, so the longest range has 10,001 values.
constexpr double maxRange = 10'000;

// `define` refuses these names, because `expand` tests them before it looks for a template.
// `symbol` and `text` are SVG names too, and `Target::inSvg` decides which meaning counts.
constexpr std::string_view libraryElements[] = {"package", "symbol", "sound", "thumbnail", "pic",  "area",
                                                "text",    "clip",   "group", "scene",     "room", "closeup"};
constexpr std::string_view controlElements[] = {"template", "content", "for", "when", "unless"};
constexpr std::string_view svgElements[] = {
    "circle", "clipPath", "defs",   "desc", "ellipse", "filter",  "g",        "line",           "linearGradient",
    "marker", "mask",     "path",   "rect", "pattern", "polygon", "polyline", "radialGradient", "stop",
    "style",  "svg",      "symbol", "text", "title",   "tspan",   "use"};

bool among(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

// Filter primitives are known by their shape: `feBlend` passes because a capital follows `fe`,
// while `fetch` does not.
bool isSvg(std::string_view name) {
    const bool filterPrimitive = name.size() > 2 && name.starts_with("fe") && name[2] >= 'A' && name[2] <= 'Z';
    return filterPrimitive || among(svgElements, name);
}

// Looks at any depth, so a `<content/>` that a template hands on inside another call counts as
// well.
bool usesContent(const Element& element) {
    return element.name == "content" || std::ranges::any_of(element.children, usesContent);
}

struct Parameter {
    std::string name;
    std::optional<std::string> fallback;
};

/// Reads "a b=default c='two words' d={a + 1}".
std::vector<Parameter> parametersOf(const Element& definition) {
    const std::string* list = definition.find("params");
    std::vector<Parameter> parameters;
    bool between = true;
    bool quoted = false;
    bool braced = false;
    // A definition without `params` gives an empty list. Commas or other separators have no
    // meaning here: a space outside quotes and braces ends a parameter.
    for (const char c : list != nullptr ? *list : std::string()) {
        if (c == ' ' && !quoted && !braced) {
            between = true;
            continue;
        }
        // A parameter begins at the first character after a gap, so several spaces in a row make
        // no empty ones.
        if (std::exchange(between, false)) parameters.emplace_back();
        auto& [name, fallback] = parameters.back();
        // Braces stay in the default, which `call` later passes to `substitute`; quotes are
        // dropped just below.
        if (c == '{' || c == '}') braced = c == '{';
        if (c == '\'') {
            quoted = !quoted;
        } else if (fallback) {
            *fallback += c;
        } else if (c == '=') {
            // `a=` makes an empty default, which differs from none: the parameter becomes
            // optional. Later equals signs belong to the default.
            fallback.emplace();
        } else {
            name += c;
        }
    }
    if (quoted || braced) throw SourceError(definition.origin, "a quote or brace in \"params\" is not closed");
    return parameters;
}

/// What the names in a piece of source stand for. It follows where the source is written.
struct Scope {
    Variables variables;
    // Null outside templates. Since a call's own origin holds the call around it, these links form
    // a chain through nested templates.
    std::shared_ptr<const Origin> call;
    /// The call whose children `<content/>` stands for, and the scope in which they are written.
    const Element* caller = nullptr;
    // Both pointers are borrowed from stack frames and source further up the recursion, so a scope
    // must not outlive the `call` that made it.
    const Scope* callerScope = nullptr;
};

/// Where expanded elements are going. Unlike a scope, it carries on through calls.
struct Target {
    // Often the child list of an element that `copy` is still building, so it is valid just while
    // that call runs.
    std::vector<Element>& elements;
    std::string symbol;
    bool inSvg = false;
    int callDepth = 0;
};

/// Expands the libraries of one package.
class Expander {
public:
    std::vector<Element> run(const std::vector<Element>& libraries) {
        for (const Element& library : libraries) {
            if (library.name != "library") throw SourceError(library.origin, "the root must be <library>");
            for (const Element& child : library.children) {
                if (child.name == "template") define(child);
            }
        }
        std::vector<Element> expanded;
        for (const Element& library : libraries) {
            for (const Element& child : library.children) {
                if (child.name != "template") expand(child, {}, {expanded});
            }
        }
        // Nested symbols come before the one around them, because `copy` stores a symbol after
        // expanding its children.
        std::ranges::move(symbols_, std::back_inserter(expanded));
        return expanded;
    }

private:
    void define(const Element& definition) {
        Attributes attributes(definition);
        const std::string name = attributes.required("name");
        attributes.text("params");
        attributes.finish();
        if (among(libraryElements, name) || among(controlElements, name)) {
            attributes.fail(fmt::format("a template cannot be named \"{}\"", name));
        }
        templates_.add(name, definition);
    }

    void expandChildren(const Element& parent, const Scope& scope, const Target& target) {
        for (const Element& child : parent.children) expand(child, scope, target);
    }

    void expand(const Element& source, const Scope& scope, const Target& target) {
        Element element = substituted(source, scope, target);
        // Refers to `source` because `element` may be moved away below while the name is still in
        // use.
        const std::string& name = source.name;
        if (name.empty()) {
            target.elements.push_back(std::move(element));
        } else if (name == "for") {
            loop(source, element, scope, target);
        } else if (name == "when" || name == "unless") {
            // Walks the children of `source`, as `substituted` leaves `element` without any.
            // `when` needs a test that holds, `unless` one that does not.
            if (holds(source, element) == (name == "when")) expandChildren(source, scope, target);
        } else if (name == "content") {
            if (scope.caller == nullptr) throw SourceError(element.origin, "<content/> outside a template");
            // The caller's children see the caller's variables, not the template's parameters, but
            // their output lands where `<content/>` stands.
            expandChildren(*scope.caller, *scope.callerScope, target);
        } else if (target.inSvg ? isSvg(name) : among(libraryElements, name)) {
            copy(source, std::move(element), scope, target);
        } else if (const Element* definition = templates_.find(name)) {
            call(*definition, source, element, scope, target);
        } else {
            throw SourceError(element.origin,
                              fmt::format("unknown element <{}>{}", name, target.inSvg ? " in SVG" : ""));
        }
    }

    /// The element without its children.
    static Element substituted(const Element& source, const Scope& scope, const Target& target) {
        Element element{.name = source.name, .origin = source.origin};
        element.origin.symbol = target.symbol;
        element.origin.call = scope.call;
        element.text = substitute(source.text, scope.variables, element.origin);
        for (const auto& [key, written] : source.attributes) {
            std::string value = substitute(written, scope.variables, element.origin);
            // An attribute that comes out blank is dropped. That is why `holds`, `loop` and `call`
            // ask `source` whether it was written at all: an emptied attribute is allowed where a
            // missing one is an error.
            if (!trim(value).empty()) element.attributes.emplace_back(key, std::move(value));
        }
        return element;
    }

    void copy(const Element& source, Element element, const Scope& scope, const Target& target) {
        const bool isSymbol = element.name == "symbol" && !target.inSvg;
        // The class becomes the symbol name in this element's origin and, through the target, in
        // those of its children.
        if (isSymbol) element.origin.symbol = Attributes(element).required("class");
        if (element.name == "style") {
            // Taken as written, without substitution, so the braces of CSS rules are not read as
            // expressions.
            element.children = source.children;
        } else {
            // Once a `pic` has switched SVG mode on, it holds for everything below, calls and
            // loops included.
            const bool inSvg = target.inSvg || element.name == "pic";
            expandChildren(source, scope, {element.children, element.origin.symbol, inSvg, target.callDepth});
        }
        (isSymbol ? symbols_ : target.elements).push_back(std::move(element));
    }

    static bool holds(const Element& source, const Element& condition) {
        Attributes attributes(condition);
        if (source.find("test") == nullptr) attributes.required("test");
        const std::string test = attributes.text("test");
        attributes.finish();
        // Empty text, `no` and `0` fail; other text holds.
        return !test.empty() && test != "no" && test != "0";
    }

    void loop(const Element& source, const Element& header, const Scope& scope, const Target& target) {
        Attributes attributes(header);
        if (source.find("in") == nullptr) attributes.required("in");
        const std::string each = attributes.required("each");
        const std::string index = attributes.text("index");
        const auto values = valuesOf(attributes.text("in"), scope, header.origin);
        attributes.finish();

        // Works on a copy, so a loop variable hides an outer one of the same name just until the
        // loop ends.
        Scope inner = scope;
        for (std::size_t at = 0; at < values.size(); ++at) {
            inner.variables[each] = values[at];
            // The index counts from 1, not 0.
            if (!index.empty()) inner.variables[index] = std::to_string(at + 1);
            expandChildren(source, inner, target);
        }
    }

    static std::vector<std::string> valuesOf(std::string_view list, const Scope& scope, const Origin& origin) {
        std::vector<std::string> values;
        for (const std::string& word : split(list)) {
            const auto dots = word.find("..");
            if (dots == std::string::npos || dots == 0) {
                values.push_back(word);
                continue;
            }
            const double first = evaluate(word.substr(0, dots), scope.variables, origin);
            // `1..3` gives 1, 2, 3. The end need not be hit: `0.5..3` has 2.5 steps and gives 0.5,
            // 1.5, 2.5. A falling range such as `3..1` gives nothing.
            const double steps = evaluate(word.substr(dots + 2), scope.variables, origin) - first;
            if (steps > maxRange) throw SourceError(origin, fmt::format("the range {} is too long", word));
            for (int step = 0; step <= steps; ++step) values.push_back(fmt::format("{:.10g}", first + step));
        }
        return values;
    }

    void call(const Element& definition, const Element& source, const Element& arguments, const Scope& scope,
              const Target& target) {
        Attributes attributes(arguments);
        if (target.callDepth >= maxCallDepth)
            attributes.fail(fmt::format("<{}> calls itself without end", source.name));
        // Without this test the children would vanish silently, since nothing would expand them.
        if (!source.children.empty() && !usesContent(definition)) {
            attributes.fail(fmt::format("<{}> takes no content", source.name));
        }
        // Starts with no variables: a template sees its parameters and not the names around its
        // call.
        Scope inner{{}, std::make_shared<const Origin>(arguments.origin), &source, &scope};
        for (const auto& [name, fallback] : parametersOf(definition)) {
            if (!fallback && source.find(name) == nullptr) attributes.required(name);
            // Parameters are bound from left to right, so a default can use those before it but
            // not those after it. An argument that came out blank yields to the default.
            inner.variables[name] = fallback && !attributes.has(name)
                                        ? substitute(*fallback, inner.variables, arguments.origin)
                                        : attributes.text(name);
        }
        attributes.finish();
        // Writes straight into the caller's target, so the call itself leaves no element behind.
        expandChildren(definition, inner, {target.elements, target.symbol, target.inSvg, target.callDepth + 1});
    }

    Definitions templates_{"template"};
    std::vector<Element> symbols_;
};

}  // namespace

std::vector<Element> expandLibraries(const std::vector<Element>& libraries) {
    return Expander().run(libraries);
}

}  // namespace packer
