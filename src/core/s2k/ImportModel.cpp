#include "core/s2k/ImportModel.h"

#include <exception>
#include <functional>
#include <future>
#include <thread>

#include "core/s2k/S2kReader.h"

namespace kelvo {
namespace {

using TableReader = std::function<void(S2kReader&)>;

// The first failure of one thread's readers, with the reader's place in the
// order of the whole import.
struct Failure {
    int Step = 0;  // 0: none
    std::exception_ptr Error;
};

// Runs readers in order until one fails; gives whether all succeeded.
bool RunSteps(S2kReader& reader, std::initializer_list<std::pair<int, TableReader>> steps,
              Failure& failure)
{
    for (const auto& [step, read] : steps) {
        try {
            read(reader);
        } catch (...) {
            failure = {step, std::current_exception()};
            return false;
        }
    }
    return true;
}

}  // namespace

ImportError::ImportError(std::size_t line, std::string message, const std::string& file)
    : Error((file.empty() ? "line " : file + ":") + std::to_string(line) + ": " + message),
      line_(line),
      message_(std::move(message))
{
}

Model ImportModel(const TextLines& lines)
{
    Model model;
    S2kTables tables(lines);
    S2kReader reader(tables, model);
    ReadSystem(reader);

    // A second thread reads beside this one: first the loads' counting
    // pass, which reads no other table and so goes beside the joints; once
    // the joints are known, the joint tables (constraints, restraints,
    // masses); and once the properties are, the shells and solids. This
    // thread reads the joints, the properties, the frames and then fills the
    // loads. The two sets write different records. The error reported is the
    // one that reading in the order of the steps would meet first, so it
    // does not depend on the timing.
    S2kReader second(tables, model);
    std::promise<bool> jointsRead, propertiesRead, loadsCounted;
    std::future<bool> jointsReady = jointsRead.get_future();
    std::future<bool> propertiesReady = propertiesRead.get_future();
    std::future<bool> loadsReady = loadsCounted.get_future();
    LoadRows loadRows;
    Failure failure, secondFailure, countFailure;
    std::thread secondThread([&] {
        loadsCounted.set_value(RunSteps(
            second, {{11, [&](S2kReader& r) { loadRows = CountLoads(r); }}}, countFailure));
        if (!jointsReady.get()) return;
        const bool joints = RunSteps(
            second, {{2, ReadConstraints}, {3, ReadRestraints}, {4, ReadMasses}}, secondFailure);
        if (propertiesReady.get() && joints)
            RunSteps(second, {{9, ReadShells}, {10, ReadSolids}}, secondFailure);
    });
    const bool joints = RunSteps(reader, {{1, ReadJoints}}, failure);
    jointsRead.set_value(joints);
    const bool properties =
        joints &&
        RunSteps(reader, {{5, ReadMaterials}, {6, ReadFrameSections}, {7, ReadShellSections}},
                 failure);
    propertiesRead.set_value(properties);
    if (properties && RunSteps(reader, {{8, ReadFrames}}, failure) && loadsReady.get())
        RunSteps(reader, {{11, [&](S2kReader& r) { FillLoads(r, loadRows); }}}, failure);
    secondThread.join();

    for (const Failure* other : {&secondFailure, &countFailure})
        if (other->Step != 0 && (failure.Step == 0 || other->Step < failure.Step)) failure = *other;
    if (failure.Error) std::rethrow_exception(failure.Error);
    return model;
}

}  // namespace kelvo
