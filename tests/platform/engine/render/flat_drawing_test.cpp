// Widgets that are certainly opaque skip blending, and frames without depth-tested items draw without depths. Either
// must leave the pixels as they would be otherwise.
#include "stage.h"

namespace lantern {
namespace {

// The blue background makes blending visible: a half transparent red over it gives half red and
// half blue, while a widget wrongly taken for opaque would stay red.
struct FlatDrawing : Stage {
    FlatDrawing() { camera->background = blue; }

    static std::shared_ptr<Texture> Filled(Color color) { return std::make_shared<Texture>(Image(2, 2, color)); }

    static Ref<MeshRenderer> AddWidget(std::shared_ptr<Texture> texture, Vec3 position = {}) {
        return Add("quad", Material::Create(ShaderName::widget, std::move(texture)), position);
    }
};

TEST_F(FlatDrawing, OnlyAWidgetThatIsOpaqueThroughoutCoversWhatLiesBehind) {
    const Color halfRed{1, 0, 0, 0.5};
    const Color mixed{0.5, 0, 0.5};
    // Alpha can come from the texture, the tint or the vertices. Each translucent case lowers just
    // one of them to 0.5, so overlooking any one source makes its own case fail.
    struct Case {
        std::string_view name;
        Color texture;
        Color tint;
        float vertexAlpha;
        Color seen;
    };
    for (const Case& test :
         {Case{"opaque", red, Color::white, 1, red}, Case{"translucent texture", halfRed, Color::white, 1, mixed},
          Case{"translucent colour", red, {1, 1, 1, 0.5}, 1, mixed},
          Case{"translucent vertices", red, Color::white, 0.5, mixed}}) {
        SCOPED_TRACE(test.name);
        const auto widget = AddWidget(Filled(test.texture));
        widget->OwnMaterial()->SetColor(mainColor, test.tint);
        Geometry quad = *ShapeNamed("quad");
        for (Vertex& vertex : quad.vertices) vertex.color.a = test.vertexAlpha;
        // The widget gets a mesh of its own, since the built-in quad is shared.
        widget->mesh = std::make_shared<Mesh>(quad);
        const Image picture = DrawFrame();
        EXPECT_THAT(Seen(picture), IsColor(test.seen));
        EXPECT_THAT(Seen(picture, {2, 2, 0}), IsColor(blue));
        // Otherwise the next widget would blend over this one instead of the background.
        widget->Object().DestroyNow();
    }
}

TEST_F(FlatDrawing, ATextureThatLosesItsOpacityBlendsAgain) {
    const auto texture = Filled(red);
    AddWidget(texture);
    // The first frame may settle that the texture is opaque. Pasting translucent pixels must undo
    // that, or the second frame would stay red.
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red, 0));
    texture->Paste(0, 0, Image(2, 2, {1, 0, 0, 0.5}));
    EXPECT_THAT(Seen(DrawFrame()), IsColor({0.5, 0, 0.5}));
}

TEST_F(FlatDrawing, DepthsComeAndGoWithTheThingsThatTestThem) {
    AddWidget(Filled(red), {2.5, 0, 0});
    const auto near = Add("quad", Paint(green), {-2, 0, -1});
    const auto far = Add("quad", Paint(Color::white), {-2, 0, 1}, 3);
    // The frame without solid things lies between two with them, so depth testing has to stop and
    // then work again. White is larger and lies behind green: it shows at x = -3.3, but at -2 only
    // if depth fails.
    for (const bool solid : {true, false, true}) {
        SCOPED_TRACE(solid ? "with solid things" : "with widgets only");
        near->Object().SetActive(solid);
        far->Object().SetActive(solid);
        const Image picture = DrawFrame();
        EXPECT_THAT(Seen(picture, {2.5, 0, 0}), IsColor(red));
        EXPECT_THAT(Seen(picture, {-2, 0, 0}), IsColor(solid ? green : blue));
        EXPECT_THAT(Seen(picture, {-3.3, 0, 0}), IsColor(solid ? Color::white : blue));
    }
}

}  // namespace
}  // namespace lantern
