-- Where the servers are. sample/launch.py starts them on free ports, and leaves their addresses in the storage.
local files = GameFrameWork.PersistentFileUtil

if files.IsExistFile("servers.json") then return cjson.decode(files.ReadFile("servers.json")) end
return {resourceUrl = "http://127.0.0.1:8400/", gameHost = "127.0.0.1", gamePort = 8401}
