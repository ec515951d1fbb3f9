#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

enum class LawKind : std::int32_t { Elastic, Steel, Concrete };

// The uniaxial stress-strain law a material gets in fiber sections. Elastic
// sections, elastic beam-columns and springs use its E alone.
struct MaterialLaw {
    LawKind Kind = LawKind::Elastic;
    double E = 0;
    // Steel: bilinear, yield stress Fy, hardening ratio b of the slope after
    // yield to E.
    double Fy = 0, Hardening = 0;
    // Concrete, compression positive here (the script writes it negative):
    // the parabola to the peak stress Fc at strain Eps0, whose initial slope
    // 2 Fc / Eps0 is E, then straight down to the crushing stress Fcu at
    // strain EpsU; in tension the same slope E up to Ft, then softening at
    // the slope Ets; Lambda is the unloading slope's share of E.
    double Fc = 0, Eps0 = 0, Fcu = 0, EpsU = 0;
    double Lambda = 0, Ft = 0, Ets = 0;
};

inline constexpr double kSteelHardening = 0.002;
inline constexpr double kConcreteCrushingShare = 0.2;  // Fcu over Fc
inline constexpr double kConcreteCrushingStrain = 0.0035;
inline constexpr double kConcreteUnloading = 0.1;       // Lambda
inline constexpr double kConcreteTensionShare = 0.1;    // Ft over Fc
inline constexpr double kConcreteCrackOpening = 0.002;  // strain over which tension softens to 0

// A concrete strength (FC) gives concrete when the material is designed as
// concrete or has no yield stress; otherwise a yield stress (FY) gives steel;
// a material with neither stays elastic. A law that would need a division
// by zero (E not above 0) stays elastic too.
MaterialLaw LawOf(const Material& material);

// One line for the Material window: the law and its parameters.
std::string LawText(const Material& material);

// A concrete section: its material gets the concrete law or is designed as
// concrete.
bool IsConcrete(const Material& material);
// A material that can make bars: designed as steel, or given the steel law.
bool IsSteel(const Material& material);

// The material of the bars of a frame section of the model: only a concrete
// rectangle gets bars, of material `rebarSetting` when it is not 0, else of
// the model's first steel material; 0 when it gets none.
std::int32_t BarMaterialOf(const Model& model, const FrameSection& section,
                           std::int32_t rebarSetting);

// A note for every concrete rectangle of a fiber formulation that gets no
// bars because the model has no steel material to make them of.
std::vector<std::string> MissingBarNotes(const Model& model, std::int32_t rebarSetting);

// The model's first steel material, 0 when it has none.
std::int32_t FirstSteelMaterial(const Model& model);

}  // namespace kelvo
