/*
 * Enters the map's components, one nested record and one enum into the type registry, each under a
 * text name.
 */
#include "world/map/MapTypes.h"

#include "base/TypeBuilder.h"
#include "world/map/GeomUtil.h"
#include "world/map/LineSegmentSetting.h"
#include "world/map/MapFog.h"
#include "world/map/MapMarkers.h"
#include "world/map/ObjectFog.h"
#include "world/map/QuadUVAnimation.h"
#include "world/map/WorldMapController.h"
#include "world/map/WorldMapData.h"

namespace zorva {

// The names are separate from the C++ identifiers, so renaming a class leaves its registered name
// as it was until the text is changed too. A new map type needs its own line here and its header
// above.
void RegisterMapTypes() {
    Register<GeomUtil>("GeomUtil");
    Register<TexturePackConfig>("TexturePackConfig");
    Register<TexturePackMaterial>("TexturePackMaterial");
    Register<WorldMapBaseQuad>("WorldMapBaseQuad");
    Register<AtlasQuad>("AtlasQuad");
    Register<QuadTile>("QuadTile");
    Register<UIQuadTile>("UIQuadTile");
    // The type is abstract, so no object is exactly an AnimatedQuad; QuadSprite and
    // BirdEffectQuadSprite build on its description.
    Register<AnimatedQuad>("AnimatedQuad");
    Register<QuadSprite>("QuadSprite");
    Register<UIQuadSprite>("UIQuadSprite");
    Register<BirdEffectQuadSprite>("BirdEffectQuadSprite");
    Register<QuadUVAnimation>("QuadUVAnimation");
    Register<WorldMapController>("WorldMapController");
    Register<WorldMapBaseSprite>("WorldMapBaseSprite");
    Register<WorldMapData>("WorldMapData");
    Register<WorldMapAreaDraw>("WorldMapAreaDraw");
    // Its constructor is protected, so the objects in use are of the derived followers below.
    Register<CameraDepthFollower>("CameraDepthFollower");
    Register<WorldMapBattleController>("WorldMapBattleController");
    Register<LineSegmentController>("LineSegmentController");
    Register<LineSegmentSetting>("LineSegmentSetting");
    Register<FogFollowCamera>("FogFollowCamera");
    Register<WorldMapFogController>("WorldMapFogController");
    Register<FogCameraController>("FogCameraController");
    Register<ResourceMapFogCameraController>("ResourceMapFogCameraController");
    Register<FogElementSetting>("FogElementSetting");
    Register<FogGroundMesh>("FogGroundMesh");
    Register<ObjectFogValues>("ObjectFogValues");
    Register<ObjectFogController>("ObjectFogController");
    Register<GlobalObjectFogController>("GlobalObjectFogController");
    // The dot marks a record nested in its owner, where C++ writes two colons.
    Register<TexturePackConfig::Frame>("TexturePackConfig.Frame");
    RegisterEnum<FogSpace>("FogSpace", {{"Local", FogSpace::Local}, {"World", FogSpace::World}});
}

}  // namespace zorva
