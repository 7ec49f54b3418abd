// The scene's light, which the pipeline sets for every camera.
uniform vec3 _AmbientColor;
uniform vec3 _LightColor;
uniform vec3 _LightDirection;  // Towards the light.

vec3 DiffuseLight(vec3 worldNormal) {
    float facing = dot(worldNormal, _LightDirection) / max(length(worldNormal), 1e-6);
    return _AmbientColor + _LightColor * max(facing, 0.0);
}
