-- The game's one public room, made at start, kept, with history; its moderators are named by affiliation. Each player
-- is in it under the nickname that the game server knows for the account, and may speak only so fast.
local muc = module:depends("muc");
local st = require "util.stanza";
local jid = require "util.jid";
local now = require "util.time".now;

local room_address = "general@" .. module.host;
local user_host = module:get_option_string("tarvo_user_host");
local state = module:shared("/" .. user_host .. "/tarvo/state");
state.accounts = state.accounts or {};

-- A player may say `burst` lines at once, and then one line each 1/`rate` seconds.
local burst = module:get_option_number("tarvo_room_burst", 5);
local rate = module:get_option_number("tarvo_room_rate", 2);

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

-- Nobody speaks in the room under another's name: the only nickname allowed is the account's own.
local function own_nickname(real_jid)
	local node, host = jid.split(real_jid);
	if host ~= user_host or not node then
		return nil;
	end
	return state.accounts[node];
end

local function check_nickname(event, occupant)
	local wanted = jid.resource(occupant.nick);
	if wanted ~= nil and wanted == own_nickname(event.stanza.attr.from) then
		return;
	end
	event.origin.send(st.error_reply(event.stanza, "cancel", "not-acceptable",
		"Enter under the nickname of your account", event.room.jid));
	return true;
end

module:hook("muc-occupant-pre-join", function(event)
	return check_nickname(event, event.occupant);
end, 10);

module:hook("muc-occupant-pre-change", function(event)
	return check_nickname(event, event.dest_occupant);
end, 10);

-- Lines said too fast are refused, whoever's client sends them.
local allowance = {};

module:hook("muc-occupant-groupchat", function(event)
	local occupant = event.occupant;
	if not occupant then
		return;
	end
	local speaker = occupant.bare_jid;
	local time = now();
	local left = allowance[speaker];
	if left == nil then
		left = { lines = burst, at = time };
		allowance[speaker] = left;
	end
	left.lines = math.min(burst, left.lines + (time - left.at) * rate);
	left.at = time;
	if left.lines < 1 then
		event.origin.send(st.error_reply(event.stanza, "wait", "policy-violation", "You are speaking too fast"));
		return true;
	end
	left.lines = left.lines - 1;
end, 10);

-- Who has entered the room, for those that watch the server: a line "join <room> <bare address>" each time.
local sessions_log = module:get_option_string("tarvo_sessions_log");

module:hook("muc-occupant-joined", function(event)
	local file = sessions_log and io.open(sessions_log, "a");
	if file then
		file:write("join ", event.room.jid, " ", event.occupant.bare_jid, "\n");
		file:close();
	end
end);
