#include "web/answers.h"

#include "model/texture.h"
#include "model/soilwater.h"
#include "web/json_writer.h"
#include "web/soil_results.h"
#include "web/texture_pixels.h"
#include "web/typed_texture.h"

namespace texwater::web {

namespace {

// Where the window puts the texture labels, in picture pixels: the clay
// label's top at the pressed row, the sand label's left at the base point,
// the silt label's top 20 px below the picture's top at 0 % silt and 290 px
// below at 100 % (866/320 px per percent, integer division).
void WriteLabels(JsonWriter& json, std::int32_t y, const TSoilTexture& texture) {
    json.Key("labels").BeginObject();
    json.IntMember("clayTop", y);
    json.IntMember("sandLeft", texture.BaseX);
    json.IntMember("siltTop", (texture.Silt * 866) / 320 + 20);
    json.EndObject();
}

}  // namespace

std::string PressJson(std::int32_t x, std::int32_t y) {
    JsonWriter json;
    json.BeginObject();
    json.BoolMember("inside", IsInTriangle(x, y));
    if (IsInTriangle(x, y)) {
        const TSoilTexture texture = TextureAt(x, y);
        json.IntMember("x", x).IntMember("y", y);
        WriteSoilResults(json, texture.Clay, texture.Sand, false);
        WriteLabels(json, y, texture);
    }
    json.EndObject();
    return json.Text();
}

std::string CalculateJson(std::string_view clayText, std::string_view sandText) {
    const TypedTexture typed = ReadTypedTexture(clayText, sandText);
    JsonWriter json;
    json.BeginObject();
    if (!typed.errors.empty()) {
        json.BoolMember("ok", false).Key("errors").BeginArray();
        for (const FieldError& error : typed.errors) {
            json.BeginObject().StringMember("field", error.field).StringMember("message", error.message).EndObject();
        }
        json.EndArray();
    } else {
        WriteSoilResults(json, typed.clay, typed.sand, typed.rounded);
    }
    json.EndObject();
    return json.Text();
}

std::string LocateJson(std::int32_t clay, std::int32_t sand) {
    const std::optional<PicturePixel> pixel = PixelOfTexture(clay, sand);
    JsonWriter json;
    json.BeginObject().BoolMember("found", pixel.has_value());
    if (pixel) json.IntMember("x", pixel->x).IntMember("y", pixel->y);
    json.EndObject();
    return json.Text();
}

double ModelChecksum(std::int32_t rounds) {
    double sum = 0;
    for (std::int32_t round = 0; round < rounds; ++round) {
        for (std::int32_t clay = 0; clay <= 100; ++clay) {
            for (std::int32_t sand = 0; clay + sand <= 100; ++sand) {
                const TSoilWaterProps props = ComputeSoilWater(clay, sand);
                sum += props.FieldCapacity + props.Conductivity + props.Rows[kTensionRows - 1].Air;
            }
        }
    }
    return sum;
}

}  // namespace texwater::web
