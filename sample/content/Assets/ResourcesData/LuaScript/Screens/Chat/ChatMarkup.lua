-- Turns what a player wrote into rich-text markup. The label obeys all markup, so everything is escaped first
-- ("#" before "<", or the escapes themselves would be escaped), and then the emoticons [#1] to [#99] come back.
local ChatMarkup = {}

function ChatMarkup.FromPlayer(name, text)
    local escaped = text:gsub("#", "##"):gsub("<", "#<")
    escaped = escaped:gsub("%[##(%d%d?)%]", "#%1")
    local safeName = name:gsub("#", "##"):gsub("<", "#<")
    return "#[lightblue]" .. safeName .. ":#n " .. escaped
end

return ChatMarkup
