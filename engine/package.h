#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clip.h"
#include "engine/library.h"
#include "engine/record.h"

namespace engine {

/// The code that goes with a package's art. One is made for each load of the package.
class Program {
public:
    virtual ~Program() = default;
    /// Called for each new clip of the package, before its children are made: the place to give it a behaviour.
    virtual void bind(Clip& clip) = 0;
};

/// Programs by the name that packages ask for.
using Programs = std::map<std::string, std::function<std::unique_ptr<Program>()>, std::less<>>;

/// One load of a package: its library, its program and its records. It lives as long as its clips do.
class Package : public std::enable_shared_from_this<Package> {
public:
    /// Makes the package's root, whose scripts run when it is added to a clip. Throws LoadError when the
    /// library asks for an unknown program.
    static std::shared_ptr<Clip> open(Stage& stage, std::string path, Library library);

    Package(Stage& stage, std::string path, Library library, std::unique_ptr<Program> program);

    /// Relative to the publish folder.
    const std::string& path() const { return path_; }
    const Library& library() const { return library_; }
    Clip* root() const { return root_.get(); }
    bool isUnloaded() const { return unloaded_; }

    /// A new instance of a library symbol; throws std::logic_error for an unknown class.
    std::shared_ptr<Clip> make(std::string_view className, std::string name = {});
    /// An unknown name plays nothing.
    void playSound(std::string_view name, float volume = 1);
    void loopSound(std::string_view name);
    /// This package's record of that name, which no other package sees.
    Record& record(const std::string& name);

    /// Removes the root, and so ends every timer, tween and listener; stops the sounds and syncs the records.
    void unload();

private:
    friend class Clip;

    std::shared_ptr<Clip> instantiate(SymbolIndex symbol, std::string name);
    void start(std::string_view sound, float volume, bool loop);

    Stage& stage_;
    std::string path_;
    Library library_;
    std::unique_ptr<Program> program_;
    ClipRef root_;
    bool unloaded_ = false;
};

}  // namespace engine
