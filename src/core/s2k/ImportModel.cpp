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
    ReadJoints(reader);

    // Once the joints are known, the joint tables (constraints, restraints,
    // masses), the first pass over the loads and then the shells and solids
    // are read on a second thread, beside the properties, frames and loads.
    // The two sets write different records. The error reported is the one
    // that reading in the order of the steps would meet first, so it does not
    // depend on the timing.
    S2kReader second(tables, model);
    std::promise<bool> propertiesRead, loadsCounted;
    std::future<bool> propertiesReady = propertiesRead.get_future();
    std::future<bool> loadsReady = loadsCounted.get_future();
    LoadRows loadRows;
    Failure secondFailure, countFailure;
    std::thread secondThread([&] {
        const bool joints = RunSteps(
            second, {{1, ReadConstraints}, {2, ReadRestraints}, {3, ReadMasses}}, secondFailure);
        // The loads' first pass reads no other table; the frames take longer
        // than the joint tables, so it is done by the time they are read.
        loadsCounted.set_value(RunSteps(
            second, {{10, [&](S2kReader& r) { loadRows = CountLoads(r); }}}, countFailure));
        if (propertiesReady.get() && joints)
            RunSteps(second, {{8, ReadShells}, {9, ReadSolids}}, secondFailure);
    });
    Failure failure;
    const bool properties = RunSteps(
        reader, {{4, ReadMaterials}, {5, ReadFrameSections}, {6, ReadShellSections}}, failure);
    propertiesRead.set_value(properties);
    if (properties && RunSteps(reader, {{7, ReadFrames}}, failure) && loadsReady.get())
        RunSteps(reader, {{10, [&](S2kReader& r) { FillLoads(r, loadRows); }}}, failure);
    secondThread.join();

    for (const Failure* other : {&secondFailure, &countFailure})
        if (other->Step != 0 && (failure.Step == 0 || other->Step < failure.Step)) failure = *other;
    if (failure.Error) std::rethrow_exception(failure.Error);
    FixZeroLengthFrames(model);
    return model;
}

}  // namespace kelvo
