-- The game's one public room, made at start, kept, with history; its moderators are named by affiliation.
local muc = module:depends("muc");

local room_address = "general@" .. module.host;

local function general_room()
	local room = muc.get_room_from_jid(room_address);
	if not room then
		room = muc.create_room(room_address);
		room:set_persistent(true);
		room:set_public(true);
		room:set_historylength(50);
		room:save(true);
	end
	return room;
end

module:hook_global("server-started", general_room);
module:add_timer(0, general_room);

module:hook_global("tarvo-moderator", function(event)
	if event.muc_host ~= module.host then
		return;
	end
	general_room():set_affiliation(true, event.jid, "admin");
end);

-- Who has entered the room, for those that watch the server: a line "join <room> <bare address>" each time.
local sessions_log = module:get_option_string("tarvo_sessions_log");

module:hook("muc-occupant-joined", function(event)
	local file = sessions_log and io.open(sessions_log, "a");
	if file then
		file:write("join ", event.room.jid, " ", event.occupant.bare_jid, "\n");
		file:close();
	end
end);
