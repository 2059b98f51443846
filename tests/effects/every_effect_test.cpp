/*
 * Puts the whole list of effect classes through the same life: spawn, run, copy, destroy. Further
 * tests check that a behaviour reports a failed start once, that material copies die with their
 * object, and which behaviours go on while the time scale is 0. Objects come from
 * EffectStage::With, and LogCapture collects the errors that the first two tests examine.
 */
#include "base/text.h"
#include "core/game_manager.h"
#include "effect_stage.h"

namespace lantern {
namespace {

/// Templates and clips bind by these names.
constexpr std::string_view effectClasses =
    "UVoffsetLineRender UVoffsetMeshRender UVoffsetMeshRender_noInst UVoffsetParticle UVoffsetSkinMeshRender "
    "UVoffsetOutGlow UItextureUVoffset UItextureUVoffsetNolerp UVMove UVMove1 UVMoveAlpha UVMoveMapAlpha "
    "UVMove_byCamera GroundUVMove GroundUVMove1 GroundUVMoveAlpha GroundUVMoveMapAlpha RandomUVoffset_mesh "
    "caustics_offset MapUVChange Animation_UV Animation_UV_lineRender Animation_UV_skined Animation_UV_trailRender "
    "CopyUVToV4 "

    "random_words random_words_2 random_words_Update random_words_normal random_words_lighting "
    "random_words_lighting_L random_words_mesh random_words_mesh_once random_words_normal_line "
    "random_words_normal_line_posUpdata random_words_normal_line_width random_words_normal_trail random_uv "
    "random_xXx_uv random_xXx_uv_trailRender WordsChangeBar targetLighting PlayCutInUV PlayCutInUVLineRender "

    "Animation_Color Animation_Color_skined Animation_ColorTrail Animation_ColorChangeTex Animation_ColorRandUV "
    "Animation_ColorRandUV_trailRender MeshAnimation MeshColor PlayEffectColor Random_color Random_colorMult "
    "CatChangeColor randomColorBase randomColorAll ChangeLabColor ChangeSprColor ChangeSprtexColor cloudLight "
    "ChangeShader "

    "LineEach LineTarget lineRenderPosUpData p2pBullet LineRenderLightingUpdate lineRenderLighting LineRenderPointPos "
    "LineRendererOrderSet catgrab_status cat_grabs cat_grab_trim ball_feeler "

    "RoleAnimation roleMetaAni RoleAnimation_mesh RoleMeta RoleObjc RolePosTrigger GhostMeshPro GhostMeshProDisappear "

    "FindAtkActor FindAtkActorBoneRand ParentBonePos ChangeBonePos Rotate3D Mirror3D FindShowActors FindHeroRoleMeta "
    "RoleBonePos GoStandToTarget GoStayToTarget GoToTarget GoToTargetDelay BackToHome follow gotoTarget_goskill "
    "gotoTarget_goskillFly EatMirell SingleTargetAim SkillShowPosSet SetParentNull moveToActive HeroChangeScale "
    "HeroChangeBy HeroChangeByRand HeroChangeBySix HeroChangeByPos ChangeFace ChangeFaceSet roleAniPlay playAniByPos "
    "RunStandFX DamPlay SetActiveByAniClip RanBullet RanBulletHappy attackdEffect ShowBuffManager rolePos_Camera "

    "RandomSizeMeteor Random_ghostStartSize random_TrailMesh trailRender_SizeRandom trailRender_TimeRandom "
    "trailRender_SizeRandom_updata random_trailRender_TimeUpdate random_trailRender_widthUpdate "

    "RandomChangeObjAngles RandomChangeObjAnglesXYZ RandomChangeObjAnglesXYZ_add RandomChangeObjAnglesY_normal "
    "RandomChangeObjPosition RandomChangeObjPosition_add RandomChangeWorldObjPosition RandomChangeObjScale "
    "RandomChangeObjScaleAdd RandomChangeObjScaleXYZ RandomChangeObjPositionUpdate PosNoise PosNoiseUpdate "
    "randomChangeAngle randomChangeAngleLerp random_rota_size_bytimes rotatingX rotatingY rotatingZ WheelMove "
    "WheelRota WheelRota1 WheelRota2 WheelScale "
    "WendrixAI MonkeyAI people broomMove BossMove BridgeMove BridgeMove1 GhostFly "
    "LookAtCam SetLookatCam MakePosYIsWorldZero namefollow pointerPosFx FXplay RoleAniSpeedSlower "
    "LookAtCamCG lookatcam_FixedUpdate singleAxisLookat angleWorldZero angleWorldZero180 followObj freezeTimeRotate "
    "positionUpdate positionUpdateAtMiddlePoint SetObjPos SetPosMatrix NoMirror ChangeScaleByPos RotateByParent "
    "SetPlaneSize ListMove "
    "PlayCamShake PlayCamShakeUI PlayShake3D PostBloom bloomData BloomCheck NoFog ShadowProjector GlobalTimeScale "
    "SetMovieUICam CamSetActive "
    "SetActive SetActiveGroup SetActive_random SetActive_randomGroup SetAppear2_meshrender CloseAndOpen SetAppear "
    "SetComponentEnable SetActive_rand_oneInGroup RanOpenObjInList ChangeLayer DestroyTogether copyOBJ loadPrefab "
    "copyMetaBySize SetMesh copyMetaList BreakGuid GetBipPos countObjs setValue teat "
    "PlayAni FBX_AniClipSpeed AniPlay_GameSpeed randomAniSpeed playRandAniClip PlayModelAni PlayRandAni "
    "random_time_playAni AniClipPlayingTestOpen charactar_AniPlay label_ANI PlayEffectSound PlaySkillAudio playSound "
    "PlayCutInVol AnimationReversePlay playAniByAniPlus";

using EveryEffect = EffectStage;

// Errors are allowed, since many behaviours lack what they need under default settings. What may
// not happen is an object left behind or a number that is no longer finite.
TEST_F(EveryEffect, WithDefaultSettingsAtWorstLogsAnError) {
    const LogCapture log;
    // Called before the count, so that objects the manager may create on first use belong to the
    // baseline and are not taken for leftovers.
    GameManager::Instance();
    const int objectsBefore = World::Instance().ObjectCount();
    // The class list is one string made of adjacent literals. Each literal but the last must end
    // in a space, or its last name would merge with the first name of the next.
    for (const std::string& name : Split(effectClasses, ' ')) {
        // "AudioListener" is the companion that does not draw, so each behaviour also runs once on
        // an object without a renderer.
        for (const char* companion : {"AudioListener", mesh, skinned, line, trail}) {
            SCOPED_TRACE(name + " with " + companion);
            const auto object = With(name, "", companion);
            StepFixed(25);
            // The copy is taken after 25 steps, from a behaviour that is already running, and both
            // then run side by side for two more.
            const auto copy = object->Copy();
            StepFixed(2);
            object->Destroy();
            copy->Destroy();
            // Destroyed objects are counted only after another step, which gives the removal time
            // to finish. The count covers objects that the behaviours spawned too, so those must
            // be gone as well.
            StepFixed();
            EXPECT_EQ(World::Instance().ObjectCount(), objectsBefore);
        }
    }
    // The word boundaries keep harmless words that merely contain these letters, such as "info",
    // from matching.
    EXPECT_THAT(log.errors, testing::Each(testing::Not(testing::ContainsRegex("\\b(nan|NaN|inf|finite)\\b"))));
}

TEST_F(EveryEffect, ThatCannotStartSaysSoOnce) {
    const LogCapture log;
    // Left at its defaults, this behaviour cannot start. Five steps give it the chance to repeat
    // itself, and ElementsAre with a single matcher demands exactly one error.
    With("random_words_normal_line");
    StepFixed(5);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("random_words_normal_line")));
}

TEST_F(EveryEffect, TakesItsMaterialCopiesWithIt) {
    const auto object = With("Animation_Color", R"("Mater": "m.json")");
    StepFrames();
    // A weak pointer does not keep the material alive. It expires only when the last owner has let
    // go, so it shows whether the copy outlives the object.
    const std::weak_ptr copy = object->Require<Renderer>()->OwnMaterial();
    object->Destroy();
    StepFrames();
    EXPECT_TRUE(copy.expired());
}

// The flag says whether the offset still moves at a time scale of 0. True stands for behaviours
// that count steps or real time, false for those that wait on scaled time.
TEST_F(EveryEffect, StopsWithTimeOnlyIfItCountsScaledTime) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"UVoffsetMeshRender", R"("offsetSpeedU": 0.1)", true},
        {"random_words_lighting", R"("UCount": 1000, "RandTime": 0)", true},
        {"PlayCutInUV", R"("bAddUOffset": true, "UOffsetCurve": [[0, 0], [9, 9]])", true},
        {"RandomUVoffset_mesh", R"("offsetNoiseRange": 1, "fraq": 0.01)", false},
        {"random_words", R"("UCount": 1000)", false},
        {"random_words_mesh", R"("UCount": 1000, "RandTime": 0.01)", false},
        {"WordsChangeBar", R"("VRandTime": 1)", false}};
    for (const auto& [name, fields, goesOn] : cases) {
        const auto object = With(name, fields);
        // Scale 0 comes first, so a behaviour on scaled time has to stand still from its very
        // start and then begin to move at 1. The last pass also leaves the global scale at 1.
        for (const float scale : {0, 1}) {
            Time::SetScale(scale);
            // Two steps let the behaviour start before the offset is sampled, so that a first
            // placing is not mistaken for movement.
            StepFixed(2);
            const Vec2 before = Drawn(object).GetOffset(mainTexture);
            StepFixed(2);
            // At scale 1 each case must move; at 0 only those marked as going on. The big UCount
            // values make it unlikely that a fresh random draw repeats the old offset and looks
            // like a standstill.
            EXPECT_EQ(Drawn(object).GetOffset(mainTexture) != before, goesOn || scale > 0) << name << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace lantern
