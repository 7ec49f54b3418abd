-- The lobby's buttons, from left to right by `order`. A screen X is the window UI/X_A/XWindow.prefab, the picture
-- UI/Icons/X.png and the text "title" of X.txt. The lobby hides while one with `hidesLobby` is open.
return {
    {name = "World", order = 20, hidesLobby = true},
    {name = "Gallery", order = 50, hidesLobby = true},
    {name = "Battle", order = 10, hidesLobby = true},
    {name = "Siege", order = 30, hidesLobby = true},
    {name = "Chat", order = 60},
    {name = "Settings", order = 90},
}
