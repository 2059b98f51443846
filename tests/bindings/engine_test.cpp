/*
 * Checks what scripts can do with the engine's objects, components, clips, materials and cameras
 * once BindAll has filled the script state. A test usually runs a script that leaves its objects
 * in globals, steps a frame where time matters, and then compares expressions over those globals
 * with expected texts. Errors are tested by a part of their message, which should name the
 * operation, member or type concerned.
 */
#include "platform/engine/scene/register_component.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

enum class Fuel { Oil, Gas };

/// No binding names it.
struct StreetLamp : Component {
    int serial = 0;
    std::string street;
    Fuel fuel = Fuel::Oil;
    Color tint;
    Ref<StreetLamp> next;
    float brightness = 0;

    void Dim(float to) { brightness = to; }
    void PutOut() { brightness = 0; }
};
// Scripts reach the fields and methods listed here through this description alone. A member left
// out of the list would be an unknown name to them, as "wick" is below.
BOOST_DESCRIBE_STRUCT(StreetLamp, (Component), (serial, street, fuel, tint, next, brightness, Dim, PutOut))
REGISTER_COMPONENT(StreetLamp);

struct EngineBindings : ScriptTest {
    EngineBindings() { lua::BindAll(state); }

    // An empty error text means that the script ran to its end.
    static void Run(std::string_view code) { EXPECT_EQ(ScriptError(code), ""); }
};

TEST_F(EngineBindings, ScriptsBuildMoveCopyAndDestroyObjects) {
    // The arm has no offset of its own, so it follows root to y = 2. The twin leaves root with
    // false as the second argument, which keeps its local position, and so stands at y = 0.
    Run(R"(root = SceneObject.New("root")
           arm = SceneObject.New("arm", root)
           root.position = Vector3(1, 2, 3)
           twin = arm:Copy(root)
           twin.name = "twin"
           twin:SetParent(nil, false)
           arm:SetActive(false))");
    // World.Find passes over the inactive arm, while Find on its parent still returns it.
    ExpectValues({{"arm.position.y", "2"},
                  {"twin.position.y", "0"},
                  {"root:Find('arm') == arm and arm.root == root", "true"},
                  {"#root:GetChildren()", "1"},
                  {"World.Find('twin') == twin", "true"},
                  {"World.Find('arm')", "nil"}});
    Run("root:Destroy() Time.scale = 0.5");
    // A frame of 0.25 seconds at half speed gives a delta of 0.125. Root is gone afterwards and
    // has taken the arm with it, while the detached twin lives on.
    StepFrames(1, 0.25);
    ExpectValues({{"Time.delta", "0.125"}});
    ExpectScriptErrors({{"arm:SetActive(true)", "destroyed"}, {"twin:GetChild(0)", "SceneObject.GetChild"}});
}

TEST_F(EngineBindings, AComponentShowsItsDescriptionWithoutABinding) {
    // The serial is 2^24 + 1, which a float cannot hold, so it would come back changed if integers
    // went through one. The enum is set by its number, where 1 is Gas.
    Run(R"(post = SceneObject.New("post")
           lamp = post:AddComponent("StreetLamp")
           lamp.serial, lamp.street, lamp.fuel, lamp.tint, lamp.next = 16777217, "Mill Lane", 1, Color.red, lamp
           lamp:Dim(2))");
    EXPECT_EQ(World::Instance().Find("post")->Require<StreetLamp>()->fuel, Fuel::Gas);
    // SendMessage and PutOut return nothing, so the "or" goes on to read the brightness that the
    // call has just set.
    ExpectValues({{"lamp.serial", "16777217"},
                  {"lamp.next.street", "\"Mill Lane\""},
                  {"lamp.tint.r", "1"},
                  {"lamp.brightness", "2"},
                  {"post:SendMessage('Dim', 3) or lamp.brightness", "3"},
                  {"lamp:PutOut() or lamp.brightness", "0"},
                  {"lamp.object:GetComponent('StreetLamp') == lamp", "true"},
                  {"post:GetComponent('Camera')", "nil"}});
    ExpectScriptErrors({{"lamp.serial = 'x'", "integer"},
                        {"lamp.next = post:AddComponent('Camera')", "StreetLamp"},
                        {"lamp:Dim('low')", "StreetLamp.Dim"},
                        {"lamp.wick = 1", "wick"},
                        {"post:AddComponent('Candle')", "Candle"}});
}

TEST_F(EngineBindings, ScriptsReachClipsParticlesMaterialsAndCameras) {
    // The dust is inactive, so a search among children finds its renderer only when the second
    // argument is true.
    Spawn(R"({"name": "fx", "components": [{"class": "AnimationPlayer", "clips": {"rise": "rise.json"}}],
              "children": [{"name": "dust", "active": false,
                            "components": [{"class": "ParticleSystem", "materials": ["dust.json"]}]},
                           {"name": "eye", "tag": "MainCamera", "components": [{"class": "Camera"}]}]})",
          {{"rise.json", R"({"tracks": [{"field": "localPosition.y", "keys": [[0, 0], [1, 4]]}]})"},
           {"dust.json", R"({"shader": "Lantern/Alpha"})"}});
    Run(R"(fx = World.Find("fx")
           player = fx:GetComponent("AnimationPlayer")
           player:SetSpeed("rise", 2)
           player:CrossFade("rise")
           dust = fx:GetComponentInChildren("Renderer", true)
           dust.material:SetFloat("_Glow", 2)
           dust.sizeMultiplier = 3
           dust:Play(false))");
    StepFrames(1, 0.25);
    // A quarter second at double speed is half of the one second clip, so y has risen to 2 of 4.
    // The glow differs by 2 because material is the renderer's own copy and setting it leaves
    // sharedMaterial as it was.
    ExpectValues({{"fx.localPosition.y", "2"},
                  {"player:IsPlaying('rise') and player:GetClip('rise').length", "1"},
                  {"fx:GetComponentInChildren('Renderer')", "nil"},
                  {"dust.className", "\"ParticleSystem\""},
                  {"dust.material:GetFloat('_Glow') - dust.sharedMaterial:GetFloat('_Glow')", "2"},
                  {"dust.material.shader.name", "\"Lantern/Alpha\""},
                  {"Camera.main:WorldToViewport(fx.position + Vector3.forward).x", "0.5"}});
}

}  // namespace
}  // namespace lantern
